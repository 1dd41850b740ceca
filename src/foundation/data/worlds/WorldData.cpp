/*
 * Loads the campaign's worlds and makes the balanced copies that runs are played on. Describe
 * copies the levels out of their assets, and GetBalancedWorld fills a further copy with wave
 * tankiness, wave power and level rewards from a WorldBalancing, which bundles the remote records
 * with the weapon mode. Its short overload gathers the configured records and the saved offset,
 * while the long one takes both from the caller and reads no save. The hero's life level is kept
 * in the save, not in the asset.
 */
#include "foundation/data/worlds/WorldData.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WaveGrowth.h"
#include "foundation/localization/Localization.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/RemoteCurve.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar {
namespace {

using Arithmetic::Compound;
using RemoteClasses::GeneralBalancing;

// The growth views the factor tables without copying them, so they must outlive it.
WaveGrowth GrowthWith(const WorldBalancing& balancing) {
    const auto& enemies = balancing.enemies;
    WaveGrowth growth{balancing.general.mainFactors, balancing.general.counterFactors, {}};
    if (enemies.enableIntraLevelCurve) {
        growth.curve = CurveFromTables(enemies.intraLevelCurveTimes, enemies.intraLevelCurveValues,
                                       enemies.intraLevelCurveInTangents, enemies.intraLevelCurveOutTangents);
    }
    return growth;
}

float WavePower(float tankiness, int worldIndex, const WorldBalancing& balancing) {
    const auto& general = balancing.general;
    if (balancing.mode != WeaponMode::WEAPON_SHARDABLE) return tankiness * general.powerMults[worldIndex];
    // In the shardable mode power does not depend on tankiness, so it is the same for all waves
    // and levels of a world; in the other modes tougher waves also have more power.
    return general.refTankinessValues[worldIndex] * balancing.shardable.enemyPowerFactor;
}

}  // namespace

void WorldData::Describe(Fields& fields) {
    fields("order", m_Order);
    fields.Required("key", m_Key);
    fields("defaultDisplayNameLocKey", m_DefaultDisplayNameLocKey);
    fields("displayNameLocKeys", m_DisplayNameLocKeys);
    fields.Check("displayNameLocKeys", !m_DisplayNameLocKeys.empty(), "needs a name");
    fields("displayIcon", m_DisplayIcon);
    fields("weaponBannerSprite", m_WeaponBannerSprite);
    fields("weaponSlotSprite", m_WeaponSlotSprite);
    fields("weaponColor", m_WeaponColor);
    fields("weapons", m_Weapons);
    fields("weaponShardables", m_WeaponShardables);
    fields("enemies", m_Enemies);
    fields("blockerFolder", m_BlockerFolder);

    std::vector<const LevelData*> levels;
    fields("levels", levels);
    fields.Check("levels", !levels.empty(), "needs a level");
    // Levels are stored by value, so copying a world copies its waves too, and balancing never
    // writes to the level assets.
    for (const LevelData* level : levels) m_Levels.push_back(*level);
}

WorldBalancing WorldBalancing::Configured() {
    // The three records are bound by reference and must live as long as the result; the mode is
    // held as a value.
    return {GeneralBalancing::GetConfig(), RemoteClasses::EnemyBalancing::GetConfig(),
            RemoteClasses::WeaponShardable::GetConfig(), ConfiguredWeaponMode()};
}

float WorldBalancing::InLevelReward(int worldIndex, int levelIndex) const {
    return Compound(general.ilcRewardBases[worldIndex], general.ilcRewardIncs[worldIndex], levelIndex);
}

// Takes steps rather than a level index because the saved offset counts towards this reward,
// unlike the in-level one.
float WorldBalancing::SoftReward(int worldIndex, int steps) const {
    return Compound(general.scRewardBases[worldIndex], general.scRewardIncs[worldIndex], steps);
}

/// Collected weapons outlast an evolve, so a world that is played again starts about where it was left.
int WorldData::SavedLevelOffset(int worldIndex, WeaponMode mode) {
    const Handle<SaveManager> save = SaveManager::Instance();
    // Without a save, as where the remote values are checked with no game around them, the age is new.
    if (mode == WeaponMode::CONTROL || !save) return 0;
    // Saved levels 0 and 1 both give no offset, and level 4 gives 3.
    return std::max(1, save->GetLastEvolveLevel(worldIndex)) - 1;
}

WorldData WorldData::GetBalancedWorld(int worldIndex) const {
    return GetBalancedWorld(worldIndex, SavedLevelOffset(worldIndex, ConfiguredWeaponMode()),
                            WorldBalancing::Configured());
}

WorldData WorldData::GetBalancedWorld(int worldIndex, int offset, const WorldBalancing& balancing) const {
    const auto& general = balancing.general;
    const WaveGrowth growth = GrowthWith(balancing);
    const int w = worldIndex;

    // The asset is shared and const, so all the numbers below are written to this copy.
    WorldData world = *this;
    for (int levelIndex = 0; levelIndex < Count(world.m_Levels); ++levelIndex) {
        LevelData& level = world.m_Levels[levelIndex];
        // The sum saturates, so a huge saved offset cannot overflow. Level index 2 with an offset
        // of 3 is balanced as step 5.
        const int steps = SaturatingAdd(levelIndex, offset);
        const float base = Compound(general.refTankinessValues[w], general.requiredPowerIncs[w], steps);
        for (int waveIndex = 0; waveIndex < Count(level.m_Waves); ++waveIndex) {
            WaveData& wave = level.m_Waves[waveIndex];
            wave.m_Tankiness = growth.Tankiness(base, waveIndex, Count(level.m_Waves));
            wave.m_Power = WavePower(wave.m_Tankiness, w, balancing);
        }
        // Uses the bare level index, so a world played again is tougher and pays more soft
        // currency, but its in-level reward starts from the base again.
        level.m_ILCRewardBase = RoundToInt(balancing.InLevelReward(w, levelIndex));
        level.m_ILCRewardOffset = general.ilcRewardOffsets[w];
        level.m_SCReward = RoundToInt(balancing.SoftReward(w, steps));
    }
    return world;
}

std::vector<const WorldData*> WorldData::LoadAll() {
    std::vector<const WorldData*> worlds = Content::Current().LoadFolder<WorldData>("Worlds");
    // The sort is not stable, so worlds need distinct orders to come out in a fixed sequence.
    std::ranges::sort(worlds, {}, &WorldData::m_Order);
    return worlds;
}

std::string WorldData::GetLocalizedDisplayName(int timelineIndex) const {
    // With three names, timeline 4 shows the name at index 1. The check for an empty list in
    // Describe guards this division against a zero size.
    return GetTranslation(m_DisplayNameLocKeys[timelineIndex % m_DisplayNameLocKeys.size()]);
}

// The level is filed under the world's key, so changing an asset's key makes it read another entry
// of the save.
int WorldData::GetLifeLevel() const {
    return SaveManager::Instance()->GetCharacterLifeLevel(m_Key);
}

void WorldData::SetLifeLevel(int level) const {
    SaveManager::Instance()->SetCharacterLifeLevel(m_Key, level);
}

}  // namespace brindlemar
