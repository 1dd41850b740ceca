/*
 * Works out a collectible weapon's damage, cooldown and maximum level from its authored factors,
 * the remote records and the weapon mode in force. The damage and cooldown getters that take a
 * world and a level look at the mode first: control gives zero, the variant mode hands over to
 * WeaponSlotBalance with the tier as its slot, and the shardable mode uses the formulas that take
 * a record. The shorter overloads fill in the saved world or the current level and end in the same
 * place. Unlocks are kept in the save under the weapon's key.
 */
#include "foundation/data/weapons/WeaponShardableData.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/content/Fields.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/StatTexts.h"
#include "foundation/utility/Arithmetic.h"
#include "run/flow/PathBullet.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponShardable;

struct Tier {
    float damageFactor;
    float damageUpgradeFactor;
    int maxLevel;
};

// An index other than 0 or 1 reads the third tier, so the range is not tested here but when the
// asset is read.
Tier TierOf(const WeaponShardable& config, int index) {
    if (index == 0) return {config.damageFactorTierOne, config.damageUpgradeFactorTierOne, config.maxLevelTierOne};
    if (index == 1) return {config.damageFactorTierTwo, config.damageUpgradeFactorTierTwo, config.maxLevelTierTwo};
    return {config.damageFactorTierThree, config.damageUpgradeFactorTierThree, config.maxLevelTierThree};
}

Tier ConfiguredTier(int index) {
    return TierOf(WeaponShardable::GetConfig(), index);
}

}  // namespace

void WeaponShardableData::Describe(Fields& fields) {
    ShardableData::Describe(fields);
    fields("order", m_Order);
    fields("tierIndex", m_TierIndex);
    // Besides choosing the tier, the index serves as the slot of WeaponSlotBalance, where it picks
    // table elements directly; a fourth tier would need longer tables there too.
    fields.Check("tierIndex", m_TierIndex >= 0 && m_TierIndex <= 2, "must be 0, 1 or 2");
    fields("damageFactor", m_DamageFactor);
    fields("cooldownFactor", m_CooldownFactor);
    fields("iconAngle", m_IconAngle);
    fields("damagerPrefab", m_DamagerPrefab);
    fields("treadmillBulletPrefab", m_TreadmillBulletPrefab);
    fields("unlockedAtStart", m_UnlockedAtStart);
}

bool WeaponShardableData::IsUnlocked() const {
    // The authored flag is tested first, so a starting weapon counts as unlocked whatever the save
    // holds.
    return m_UnlockedAtStart || SaveManager::Instance()->IsWeaponShardableUnlocked(m_Key);
}

void WeaponShardableData::Unlock() const {
    SaveManager::Instance()->UnlockWeaponShardable(m_Key);
}

int WeaponShardableData::GetMaxLevel() const {
    // The tier's maximum holds in the shardable mode alone; in the other modes levels are
    // unbounded.
    return ConfiguredWeaponMode() == WeaponMode::WEAPON_SHARDABLE ? ConfiguredTier(m_TierIndex).maxLevel : kNoMaximum;
}

float WeaponShardableData::GetDamage(int worldIndex, int level) const {
    const WeaponMode mode = ConfiguredWeaponMode();
    if (mode == WeaponMode::CONTROL) return 0;
    if (mode == WeaponMode::WEAPON_VARIANT) return WeaponSlotBalance{worldIndex, m_TierIndex}.Damage(level);
    return GetShardableDamage(WeaponShardable::GetConfig(), worldIndex, level);
}

float WeaponShardableData::GetShardableDamage(const WeaponShardable& config, int worldIndex, int level) const {
    const Tier tier = TierOf(config, m_TierIndex);
    // The world index goes into the table unclamped, so it must be one that damageBase covers.
    const float base = tier.damageFactor * config.damageBase[worldIndex];
    // The weapon's own factor scales the compounded result, so it shifts each level by the same
    // proportion: a compounded 40 with a factor of 1.5 gives 60.
    return m_DamageFactor * Arithmetic::Compound(base, tier.damageUpgradeFactor, level);
}

int WeaponShardableData::GetShardableMaxLevel(const WeaponShardable& config) const {
    return TierOf(config, m_TierIndex).maxLevel;
}

float WeaponShardableData::GetDamage() const {
    return GetDamage(SaveManager::Instance()->GetWorld());
}

float WeaponShardableData::GetCooldown(int worldIndex, int level) const {
    const WeaponMode mode = ConfiguredWeaponMode();
    if (mode == WeaponMode::CONTROL) return 0;
    if (mode == WeaponMode::WEAPON_VARIANT) return WeaponSlotBalance{worldIndex, m_TierIndex}.Cooldown(level);
    return GetShardableCooldown(WeaponShardable::GetConfig(), worldIndex, level);
}

float WeaponShardableData::GetShardableCooldown(const WeaponShardable& config, int worldIndex, int level) const {
    // The tier plays no part here: two weapons of different tiers with the same cooldown factor
    // have the same cooldown at equal levels.
    return m_CooldownFactor *
           Arithmetic::Compound(config.cooldownBase[worldIndex], config.cooldownUpgradeFactor, level);
}

float WeaponShardableData::GetCooldown() const {
    return GetCooldown(SaveManager::Instance()->GetWorld());
}

std::string WeaponShardableData::GetFormatedDamage(int worldIndex, int level, UpgradePreview preview) const {
    const float damage = GetDamage(worldIndex, level);
    if (preview == UpgradePreview::Hidden || IsMax()) return FormatDamage(damage);
    // For level 4 this pairs the damage of level 4 with that of level 5, both taken for the same
    // world and mode.
    return FormatDamage(damage, GetDamage(worldIndex, level + 1));
}

std::string WeaponShardableData::GetFormatedDamage(int worldIndex, UpgradePreview preview) const {
    return GetFormatedDamage(worldIndex, GetLevel(), preview);
}

std::string WeaponShardableData::GetFormatedCooldown(int worldIndex, int level, UpgradePreview preview) const {
    const float cooldown = GetCooldown(worldIndex, level);
    if (preview == UpgradePreview::Hidden || IsMax()) return FormatCooldown(cooldown);
    return FormatCooldown(cooldown, GetCooldown(worldIndex, level + 1));
}

std::string WeaponShardableData::GetFormatedCooldown(int worldIndex, UpgradePreview preview) const {
    return GetFormatedCooldown(worldIndex, GetLevel(), preview);
}

}  // namespace brindlemar
