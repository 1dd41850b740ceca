/*
 * Connects the upgrade tab, the wallet and the level loading to one weapon system, chosen on
 * waking from the weapon mode. Waking prepares the balancing records, makes the system and shows
 * the containers that suit the mode; the tab is built when the level has loaded. From then on
 * currency changes and openings of the tab are passed to the system. The weapon and life getters
 * hold no state of their own: they ask the fixed weapons and the life upgrade, which read the
 * current world.
 */
#include "meta/upgrades/UpgradeManager.h"

#include "engine/content/Fields.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/stats/StatTexts.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "meta/evolution/Evolution.h"
#include "meta/evolution/EvolutionTimeline.h"
#include "meta/upgrades/FixedWeapons.h"
#include "meta/upgrades/LifeUpgrade.h"
#include "run/GameManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {

// Both are defined here, not in the header, because the header just declares the weapon system,
// and destroying the pointer that owns it needs the full type.
UpgradeManager::UpgradeManager() = default;
UpgradeManager::~UpgradeManager() = default;

void UpgradeManager::Describe(Fields& fields) {
    fields("evolution", m_Evolution);
    fields("evolutionTimeline", m_EvolutionTimeline);
    fields.Required("weaponShardableUnlock", m_WeaponShardableUnlock);
    fields.Required("tierColors", m_TierColors);
    fields("defaultTierColor", m_DefaultTierColor);
}

float UpgradeManager::GetWeaponDamage(int level, int slot) const {
    // The level goes to the balancing as given. Callers that start from a saved weapon should use
    // the overload below, which clamps it first.
    return FixedWeapons::Balance(slot).Damage(level);
}

float UpgradeManager::GetWeaponDamage(const WeaponData& weapon, int slot) const {
    return GetWeaponDamage(FixedWeapons::Level(weapon), slot);
}

float UpgradeManager::GetWeaponCooldown(int level, int slot) const {
    return FixedWeapons::Balance(slot).Cooldown(level);
}

float UpgradeManager::GetWeaponCooldown(const WeaponData& weapon, int slot) const {
    return GetWeaponCooldown(FixedWeapons::Level(weapon), slot);
}

float UpgradeManager::GetWeaponPower(int level, int slot) const {
    return FixedWeapons::Balance(slot).Power(level);
}

int UpgradeManager::GetWeaponUnlockPrice(int slot) const {
    return FixedWeapons::Balance(slot).UnlockPrice();
}

int UpgradeManager::GetWeaponUpgradePrice(const WeaponData& weapon, int slot) const {
    return FixedWeapons::UpgradePrice(weapon, slot);
}

bool UpgradeManager::IsWeaponLevelMax(const WeaponData& weapon) const {
    return FixedWeapons::IsLevelMax(weapon);
}

bool UpgradeManager::IsWeaponUnlocked(int slot) const {
    return FixedWeapons::InSlot(slot).IsUnlocked();
}

std::string UpgradeManager::GetWeaponName(int slot) const {
    return FixedWeapons::InSlot(slot).GetLocalizedWeaponName();
}

std::string UpgradeManager::GetFormatedWeaponDamage(const WeaponData& weapon, int slot) const {
    // What a hit of the weapon does in a run, blessings included.
    const float blessing = TimedBonusManager::Instance()->GetBenedictionFactor("Damage");
    // The same blessing multiplies the current and the next damage, so the two can be compared.
    // With a factor of 2, levels worth 10 and 12 are shown from 20 and 24.
    const float damage = GetWeaponDamage(weapon, slot) * blessing;
    // The last level has no next one to look up, so it must return before the preview is computed.
    if (IsWeaponLevelMax(weapon)) return FormatDamage(damage);
    return FormatDamage(damage, GetWeaponDamage(FixedWeapons::Level(weapon) + 1, slot) * blessing);
}

std::string UpgradeManager::GetFormatedWeaponCooldown(const WeaponData& weapon, int slot) const {
    // No blessing is applied here, unlike for the damage.
    const float cooldown = GetWeaponCooldown(weapon, slot);
    if (IsWeaponLevelMax(weapon)) return FormatCooldown(cooldown);
    return FormatCooldown(cooldown, GetWeaponCooldown(FixedWeapons::Level(weapon) + 1, slot));
}

void UpgradeManager::OnWeaponUpgradeButton(int slot) {
    // One button serves both purchases: the first press that is paid for unlocks the weapon, and
    // later ones raise its level.
    if (IsWeaponUnlocked(slot)) {
        FixedWeapons::UpgradeWeapon(slot);
    } else {
        FixedWeapons::UnlockWeapon(slot);
    }
}

float UpgradeManager::GetLife(int level) const {
    return LifeUpgrade::Life(level);
}

float UpgradeManager::GetLife() const {
    return GetLife(LifeUpgrade::Level());
}

int UpgradeManager::GetLifePrice() const {
    return LifeUpgrade::Price();
}

bool UpgradeManager::IsLifeLevelMax() const {
    return LifeUpgrade::IsLevelMax();
}

std::string UpgradeManager::GetFormatedLife() const {
    return LifeUpgrade::FormatedLife();
}

void UpgradeManager::OnCharacterLifeButton() {
    LifeUpgrade::Buy();
}

void UpgradeManager::InitUpgrades() {
    // Entries have to be built before they can be refreshed, since a refresh looks them up by
    // slot.
    m_WeaponSystem->Init();
    RefreshUIUpgrades();
}

void UpgradeManager::RefreshUIUpgrades() {
    // Needs the system made on waking; nothing here tests for its absence.
    m_WeaponSystem->Refresh();
}

PanelUI_Upgrade& UpgradeManager::GetUpgradePanel() const {
    return *PreparationView::Instance()->m_UpgradePanel;
}

void UpgradeManager::OnWake() {
    using namespace RemoteClasses;
    InitRecords<WeaponBalancing, LifeBalancing, EvolveCurrency, WeaponShardable, WeaponVariant>();
    m_WeaponSystem = MakeWeaponSystem();

    // The two containers exclude each other. The collectible weapons with slots have their own,
    // while the fixed and the variant modes share the sub-panels.
    const bool isShardable = GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE;
    PreparationView::Instance()->EnableEvolutionButton(isShardable);
    GetUpgradePanel().EnableWeaponShardableContainer(isShardable);
    GetUpgradePanel().EnableSubPanelContainer(!isShardable);
    // The building waits for this event, because the systems read the weapons of the loaded world.
    Listen(GameManager::Instance()->onLevelLoaded, this, &UpgradeManager::OnLevelLoaded);
}

void UpgradeManager::OnLevelLoaded() {
    if (GetWeaponMode() != WeaponMode::WEAPON_SHARDABLE) GetUpgradePanel().SelectUpgradeSubPanel();
    InitUpgrades();

    // Not before now: until the world is known there is nothing to refresh.
    Listen(CurrencyManager::Instance()->onCurrencyChanged, this, &UpgradeManager::OnCurrencyChanged);
    Listen(PreparationView::Instance()->onPanelChanged, [this](PreparationView::Panel panel) {
        // Other panels are ignored. The base system does nothing on this call, so it matters to
        // systems that override it.
        if (panel == PreparationView::Panel::UPGRADE) m_WeaponSystem->OnTabOpened();
    });
}

void UpgradeManager::OnCurrencyChanged(GameCurrencyType type) {
    // Unless a system overrides them, soft currency refreshes the whole tab and hard currency does
    // nothing.
    if (type == GameCurrencyType::Soft) m_WeaponSystem->OnSoftCurrencyChanged();
    if (type == GameCurrencyType::Hard) m_WeaponSystem->OnHardCurrencyChanged();
}

}  // namespace brindlemar
