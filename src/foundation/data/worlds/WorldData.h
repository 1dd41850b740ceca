#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/data/worlds/LevelData.h"

namespace brindlemar {

class WeaponData;
class WeaponShardableData;
namespace RemoteClasses {
struct GeneralBalancing;
struct EnemyBalancing;
struct WeaponShardable;
}  // namespace RemoteClasses

/// The records that a world's waves and rewards are balanced with.
struct WorldBalancing {
    const RemoteClasses::GeneralBalancing& general;
    const RemoteClasses::EnemyBalancing& enemies;
    const RemoteClasses::WeaponShardable& shardable;
    WeaponMode mode;

    static WorldBalancing Configured();

    /// The rewards of a level, before they are rounded.
    float InLevelReward(int worldIndex, int levelIndex) const;
    float SoftReward(int worldIndex, int steps) const;
};

/// An age of the campaign. The asset holds its shape; runs are played on a balanced copy.
class WorldData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// A copy whose waves and rewards carry the numbers of the world at that place in the campaign.
    WorldData GetBalancedWorld(int worldIndex) const;
    /// The same with those records, each level counted `levelOffset` further on.
    WorldData GetBalancedWorld(int worldIndex, int levelOffset, const WorldBalancing& balancing) const;
    /// How many levels further on the save counts the levels of that world, in that mode.
    static int SavedLevelOffset(int worldIndex, WeaponMode mode);
    /// The campaign's worlds, in their order.
    static std::vector<const WorldData*> LoadAll();
    /// The names go round when there are more timelines than names.
    std::string GetLocalizedDisplayName(int timelineIndex) const;

    /// The level of the hero's life, which belongs to the world.
    int GetLifeLevel() const;
    void SetLifeLevel(int level) const;

    int m_Order = 0;
    std::string m_Key;
    std::string m_DefaultDisplayNameLocKey;
    std::vector<std::string> m_DisplayNameLocKeys;
    Sprite m_DisplayIcon;
    Sprite m_WeaponBannerSprite;
    Sprite m_WeaponSlotSprite;
    Color m_WeaponColor;
    std::vector<const WeaponData*> m_Weapons;
    std::vector<const WeaponShardableData*> m_WeaponShardables;
    std::vector<const EnemyData*> m_Enemies;
    std::vector<LevelData> m_Levels;
    /// Below "Worlds/Blockers/".
    std::string m_BlockerFolder;
};

}  // namespace brindlemar
