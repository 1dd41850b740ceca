#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/SingletonMB.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/records/FeatureUnlock.h"

namespace brindlemar {

class Evolution;
class EvolutionTimeline;
class PanelUI_Upgrade;
class ShardableWeapons;
class VariantWeapons;
class WeaponData;
class WeaponShardableData;
class WeaponShardableSlotUI;
class WeaponShardableUI;
class WeaponSystem;
enum class GameCurrencyType;

enum class CharacterStatType { LIFE };

/// Owns the upgrades bought between runs. It decides which weapon system the game runs and leaves the upgrade tab
/// to that system.
class UpgradeManager : public SingletonMB<UpgradeManager> {
public:
    UpgradeManager();
    ~UpgradeManager() override;

    void Describe(Fields& fields) override;

    /// Holds whether or not the manager has woken.
    WeaponMode GetWeaponMode() const { return ConfiguredWeaponMode(); }

    /// The fixed weapons of the current world, by slot.
    float GetWeaponDamage(int level, int slot) const;
    float GetWeaponDamage(const WeaponData& weapon, int slot) const;
    float GetWeaponCooldown(int level, int slot) const;
    float GetWeaponCooldown(const WeaponData& weapon, int slot) const;
    float GetWeaponPower(int level, int slot) const;
    int GetWeaponUnlockPrice(int slot) const;
    int GetWeaponUpgradePrice(const WeaponData& weapon, int slot) const;
    bool IsWeaponLevelMax(const WeaponData& weapon) const;
    bool IsWeaponUnlocked(int slot) const;
    std::string GetWeaponName(int slot) const;
    /// Below the maximum, with what the next level changes.
    std::string GetFormatedWeaponDamage(const WeaponData& weapon, int slot) const;
    std::string GetFormatedWeaponCooldown(const WeaponData& weapon, int slot) const;
    void OnWeaponUpgradeButton(int slot);

    /// The collectible weapons of the current world, in either mode that has them. An unknown key gives null.
    const WeaponShardableData* GetWeaponShardable(std::string_view key) const;
    Color GetWeaponShardableTierColor(int tier) const;
    Color GetWeaponShardableDefaultTierColor() const { return m_DefaultTierColor; }
    bool IsWeaponShardableSelected(const WeaponShardableData& weapon) const;
    bool IsWeaponShardableEquiped(const WeaponShardableData& weapon) const;
    /// Whether a weapon of the first two tiers is still locked, or can still take shards.
    bool IsWeaponShardableUnlockable() const;
    bool IsWeaponShardableUpgradable() const;
    void OnWeaponShardableButtonTap(const WeaponShardableData& weapon, int worldIndex);

    /// Mode `WEAPON_SHARDABLE`.
    int GetWeaponShardableNormalInvokePrice() const;
    bool IsWeaponShardableNormalInvokeMaxOut() const;
    bool IsWeaponShardablePremiumInvokeMaxOut() const;
    WeaponShardableUI* GetWeaponShardableUI(std::string_view key) const;
    WeaponShardableSlotUI& GetWeaponShardableSlotUI(int slot) const;
    void OnWeaponShardableNormalInvokeButton();
    void OnWeaponShardablePremiumInvokeButton();
    void OnWeaponShardableEquipButton(const WeaponShardableData& weapon);
    void OnWeaponShardableEquipOnSlotButton(int slot);

    /// Mode `WEAPON_VARIANT`.
    int GetWeaponVariantUnlockPrice(int world, int slot) const;
    int GetWeaponVariantUpgradePrice(int world, int level, int slot) const;
    float GetWeaponVariantDefaultDamage(int world, int level, int slot) const;
    float GetWeaponVariantDefaultCooldown(int level, int slot) const;
    float GetWeaponVariantDefaultPower(int world, int level, int slot) const;
    void OnWeaponVariantInvokeButton(int slot);
    void OnWeaponVariantEquipButton(const WeaponShardableData& weapon);

    /// The hero's life in the current world.
    float GetLife(int level) const;
    float GetLife() const;
    int GetLifePrice() const;
    bool IsLifeLevelMax() const;
    std::string GetFormatedLife() const;
    void OnCharacterLifeButton();

    /// What it costs to leave the current age.
    int GetEvolvePrice() const;
    Sprite GetTimelineIcon(int timeline) const;
    /// After the last age, that of the timeline.
    Sprite GetNextAgeIcon() const;
    void OnUIEvolveButton();
    void OnUIEvolvePopupButton();
    void PlayEvolveAnim();

    /// Builds the upgrade tab for the current world.
    void InitUpgrades();
    void RefreshUIUpgrades();
    PanelUI_Upgrade& GetUpgradePanel() const;

    /// With the weapon's key and, for upgrades, the new level.
    Event<const std::string&> onWeaponUnlock;
    Event<const std::string&, int> onWeaponUpgrade;
    Event<CharacterStatType, int> onCharacterUpgrade;

private:
    void OnWake() override;
    void OnLevelLoaded();
    void OnCurrencyChanged(GameCurrencyType type);

    std::unique_ptr<WeaponSystem> MakeWeaponSystem() const;
    ShardableWeapons& Shardables() const;
    VariantWeapons& Variants() const;

    Handle<Evolution> m_Evolution;
    Handle<EvolutionTimeline> m_EvolutionTimeline;
    FeatureUnlock m_WeaponShardableUnlock;
    std::vector<Color> m_TierColors;
    Color m_DefaultTierColor;
    std::unique_ptr<WeaponSystem> m_WeaponSystem;
};

}  // namespace brindlemar
