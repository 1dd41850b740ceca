/*
 * Runs the weapons of a world where each slot has one fixed weapon, and fills their part of the
 * upgrade tab. A slot number indexes the current world's weapon list, the balancing and the
 * widgets alike, so the three must keep the same order. A purchase takes the payment, changes the
 * weapon, raises the upgrade manager's event and then has the tab redrawn. Levels are read through
 * a clamp, so that prices and stats are not looked up beyond the balancing.
 */
#include "meta/upgrades/FixedWeapons.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/WeaponRecords.h"
#include "meta/upgrades/LifeUpgrade.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/upgrades/UpgradePurchase.h"
#include "run/GameManager.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/upgrades/SubPanelUI_Weapon.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/WeaponUI.h"

namespace brindlemar {
namespace {

const std::vector<const WeaponData*>& Weapons() {
    return GameManager::Instance()->GetWorld().m_Weapons;
}

/// A save made with other balancing may hold a level past it.
int LastLevel() {
    // Levels count from 0: with 10 steps the last is 9. With a step count of 0 the result is 0,
    // not -1.
    return std::max(RemoteClasses::WeaponBalancing::GetConfig().stepCount - 1, 0);
}

SubPanelUI_Weapon& SubPanel() {
    return UpgradeManager::Instance()->GetUpgradePanel().GetWeaponSubPanel();
}

}  // namespace

const WeaponData& FixedWeapons::InSlot(int slot) {
    return *Weapons()[slot];
}

WeaponSlotBalance FixedWeapons::Balance(int slot) {
    return {GameManager::Instance()->GetWorldIndex(), slot};
}

int FixedWeapons::Level(const WeaponData& weapon) {
    return std::min(weapon.GetLevel(), LastLevel());
}

bool FixedWeapons::IsLevelMax(const WeaponData& weapon) {
    return Level(weapon) >= LastLevel();
}

int FixedWeapons::UpgradePrice(const WeaponData& weapon, int slot) {
    return IsLevelMax(weapon) ? 0 : Balance(slot).UpgradePrice(Level(weapon));
}

void FixedWeapons::UnlockWeapon(int slot) {
    // The slot must exist in the current world's list, as the lookup makes no range check.
    const WeaponData& weapon = InSlot(slot);
    // A refused payment returns here, before the weapon changes or an event is raised.
    if (!PayForUpgrade(Balance(slot).UnlockPrice(), TrackingCurrencyPlacement::Weapon_Unlock, weapon.m_Key)) return;
    weapon.Unlock();
    UpgradeManager::Instance()->onWeaponUnlock.Raise(weapon.m_Key);
    UpgradeManager::Instance()->RefreshUIUpgrades();
}

void FixedWeapons::UpgradeWeapon(int slot) {
    const WeaponData& weapon = InSlot(slot);
    if (!PayForUpgrade(UpgradePrice(weapon, slot), TrackingCurrencyPlacement::Weapon_Upgrade, weapon.m_Key)) return;
    const int level = Level(weapon) + 1;
    weapon.SetLevel(level);
    UpgradeManager::Instance()->onWeaponUpgrade.Raise(weapon.m_Key, level);
    UpgradeManager::Instance()->RefreshUIUpgrades();
}

void FixedWeapons::InitWeaponUI() {
    // Clearing comes first because the tab is built again after an evolve, and the old world's
    // entries would otherwise shift the slots of the new ones.
    SubPanel().ClearWeapons();
    for (const WeaponData* weapon : Weapons()) SubPanel().RegisterWeapon(*weapon);
}

void FixedWeapons::RefreshWeaponUI() {
    SubPanel().SetLife(UpgradeManager::Instance()->GetFormatedLife());
    SubPanel().RefreshLifeButton(LifeUpgrade::Offer());
    // Relies on the entries having been registered in slot order, one for each weapon of the
    // world.
    for (int slot = 0; slot < Count(Weapons()); ++slot) RefreshEntry(SubPanel().GetWeaponUI(slot), slot);
}

void FixedWeapons::RefreshEntry(WeaponUI& entry, int slot) {
    const WeaponData& weapon = InSlot(slot);
    entry.EnableContent(weapon.IsUnlocked());
    entry.SetLocked(!weapon.IsUnlocked());
    entry.EnableUpgradeButton(true);
    // A locked weapon stops here: its button offers the unlock price, and its damage and cooldown
    // texts are left as they were.
    if (!weapon.IsUnlocked()) return entry.RefreshUpgradeButton(PricedOffer("l_unlock", Balance(slot).UnlockPrice()));

    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    entry.SetDamage(upgrades.GetFormatedWeaponDamage(weapon, slot));
    entry.SetFrequency(upgrades.GetFormatedWeaponCooldown(weapon, slot));
    entry.RefreshUpgradeButton(IsLevelMax(weapon) ? MaxedOffer()
                                                  : PricedOffer("l_upgrade", UpgradePrice(weapon, slot)));
}

}  // namespace brindlemar
