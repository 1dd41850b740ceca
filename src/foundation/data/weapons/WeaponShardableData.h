#pragma once

#include "engine/content/Template.h"
#include "foundation/data/ShardableData.h"

namespace brindlemar {

class CombatDamager;
class PathBullet;
namespace RemoteClasses {
struct WeaponShardable;
}

/// Whether a weapon's number is followed by what its next level changes.
enum class UpgradePreview { Hidden, Shown };

/// A collectible weapon. Its numbers follow from the weapon mode, the world and its level; where the last two are
/// left out, the saved ones count.
class WeaponShardableData : public ShardableData {
public:
    /// The tier that only the premium summon offers.
    static constexpr int kPremiumTier = 2;

    void Describe(Fields& fields) override;

    bool IsUnlocked() const override;
    void Unlock() const override;
    int GetMaxLevel() const override;

    float GetDamage(int worldIndex, int level) const;
    float GetDamage(int worldIndex) const { return GetDamage(worldIndex, GetLevel()); }
    float GetDamage() const;
    float GetCooldown(int worldIndex, int level) const;
    float GetCooldown(int worldIndex) const { return GetCooldown(worldIndex, GetLevel()); }
    float GetCooldown() const;
    /// In the shardable mode, with that record.
    float GetShardableDamage(const RemoteClasses::WeaponShardable& config, int worldIndex, int level) const;
    float GetShardableCooldown(const RemoteClasses::WeaponShardable& config, int worldIndex, int level) const;
    int GetShardableMaxLevel(const RemoteClasses::WeaponShardable& config) const;

    std::string GetFormatedDamage(int worldIndex, int level, UpgradePreview preview = UpgradePreview::Hidden) const;
    std::string GetFormatedDamage(int worldIndex, UpgradePreview preview = UpgradePreview::Hidden) const;
    std::string GetFormatedCooldown(int worldIndex, int level, UpgradePreview preview = UpgradePreview::Hidden) const;
    std::string GetFormatedCooldown(int worldIndex, UpgradePreview preview = UpgradePreview::Hidden) const;

    int m_Order = 0;
    int m_TierIndex = 0;
    float m_DamageFactor = 1;
    float m_CooldownFactor = 1;
    float m_IconAngle = -30;
    Template<CombatDamager> m_DamagerPrefab;
    Template<PathBullet> m_TreadmillBulletPrefab;
    bool m_UnlockedAtStart = false;
};

}  // namespace brindlemar
