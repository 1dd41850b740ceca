/*
 * Implements the part of the upgrade manager that deals with collectible weapons, and picks the
 * weapon system for the mode. Questions about the collection or the summons go to shared code and
 * do not touch the system in force. Button actions are cast to the system of one mode, so they may
 * be called in that mode alone, after the manager has woken. The variant prices and stats come
 * straight from the slot balancing of a given world.
 */
#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "meta/upgrades/FixedWeapons.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/weapons/ShardableWeapons.h"
#include "meta/weapons/VariantWeapons.h"
#include "meta/weapons/WeaponSummon.h"
#include "run/GameManager.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/weapons/WeaponShardablePopup.h"

namespace brindlemar {

std::unique_ptr<WeaponSystem> UpgradeManager::MakeWeaponSystem() const {
    const WeaponMode mode = GetWeaponMode();
    // The shardable system receives the level gate that was described on the manager. A mode
    // matching neither test gets the fixed weapons.
    if (mode == WeaponMode::WEAPON_SHARDABLE) return std::make_unique<ShardableWeapons>(m_WeaponShardableUnlock);
    if (mode == WeaponMode::WEAPON_VARIANT) return std::make_unique<VariantWeapons>();
    return std::make_unique<FixedWeapons>();
}

ShardableWeapons& UpgradeManager::Shardables() const {
    // A cast to a reference has no null result: in another mode it throws std::bad_cast.
    return dynamic_cast<ShardableWeapons&>(*m_WeaponSystem);
}

VariantWeapons& UpgradeManager::Variants() const {
    return dynamic_cast<VariantWeapons&>(*m_WeaponSystem);
}

const WeaponShardableData* UpgradeManager::GetWeaponShardable(std::string_view key) const {
    return WeaponCollection::Find(key);
}

Color UpgradeManager::GetWeaponShardableTierColor(int tier) const {
    // A tier outside the list, negative or too high, takes the default colour in place of reading
    // past the end.
    return HasIndex(m_TierColors, tier) ? m_TierColors[tier] : m_DefaultTierColor;
}

bool UpgradeManager::IsWeaponShardableSelected(const WeaponShardableData& weapon) const {
    // The mode is tested first, so that in the other modes the answer is false and the cast, which
    // would throw, is not reached.
    return GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE && Shardables().IsSelected(weapon);
}

bool UpgradeManager::IsWeaponShardableEquiped(const WeaponShardableData& weapon) const {
    return WeaponCollection::IsEquiped(weapon);
}

bool UpgradeManager::IsWeaponShardableUnlockable() const {
    // True as soon as one offered weapon is locked. With no weapon offered the result is false,
    // because all_of holds for an empty range.
    return !std::ranges::all_of(WeaponSummon::Offered(WeaponShardableOffer::NORMAL), &WeaponShardableData::IsUnlocked);
}

bool UpgradeManager::IsWeaponShardableUpgradable() const {
    return !IsWeaponShardableNormalInvokeMaxOut();
}

bool UpgradeManager::IsWeaponShardableNormalInvokeMaxOut() const {
    return WeaponSummon::IsMaxOut(WeaponShardableOffer::NORMAL);
}

bool UpgradeManager::IsWeaponShardablePremiumInvokeMaxOut() const {
    return WeaponSummon::IsMaxOut(WeaponShardableOffer::PREMIUM);
}

void UpgradeManager::OnWeaponShardableButtonTap(const WeaponShardableData& weapon, int worldIndex) {
    WeaponShardablePopup& popup = *WeaponShardablePopup::Instance();
    // The last argument tells the popup whether the weapon belongs to the current world, as the
    // list also shows those of other ages.
    popup.Init(weapon, worldIndex, worldIndex == GameManager::Instance()->GetWorldIndex());
    popup.Show();
}

int UpgradeManager::GetWeaponShardableNormalInvokePrice() const {
    return WeaponSummon::NormalPrice();
}

WeaponShardableUI* UpgradeManager::GetWeaponShardableUI(std::string_view key) const {
    // The widget is looked up among those of the current world, so a key from another age will not
    // reach that age's group.
    const int world = GameManager::Instance()->GetWorldIndex();
    return GetUpgradePanel().GetWeaponShardableUI(world, key);
}

WeaponShardableSlotUI& UpgradeManager::GetWeaponShardableSlotUI(int slot) const {
    return GetUpgradePanel().GetWeaponShardableSlotUI(slot);
}

void UpgradeManager::OnWeaponShardableNormalInvokeButton() {
    Shardables().InvokeNormal();
}

void UpgradeManager::OnWeaponShardablePremiumInvokeButton() {
    Shardables().InvokePremium();
}

void UpgradeManager::OnWeaponShardableEquipButton(const WeaponShardableData& weapon) {
    Shardables().Select(weapon);
}

void UpgradeManager::OnWeaponShardableEquipOnSlotButton(int slot) {
    Shardables().EquipSelected(slot);
}

int UpgradeManager::GetWeaponVariantUnlockPrice(int world, int slot) const {
    // Takes the world as given, so a price can be asked for a world other than the current one.
    return WeaponSlotBalance{world, slot}.UnlockPrice();
}

int UpgradeManager::GetWeaponVariantUpgradePrice(int world, int level, int slot) const {
    return WeaponSlotBalance{world, slot}.UpgradePrice(level);
}

float UpgradeManager::GetWeaponVariantDefaultDamage(int world, int level, int slot) const {
    return WeaponSlotBalance{world, slot}.Damage(level);
}

float UpgradeManager::GetWeaponVariantDefaultCooldown(int level, int slot) const {
    // There is no world parameter: the cooldown is read with the balance of the current world.
    return GetWeaponCooldown(level, slot);
}

float UpgradeManager::GetWeaponVariantDefaultPower(int world, int level, int slot) const {
    return WeaponSlotBalance{world, slot}.Power(level);
}

void UpgradeManager::OnWeaponVariantInvokeButton(int slot) {
    Variants().Invoke(slot);
}

void UpgradeManager::OnWeaponVariantEquipButton(const WeaponShardableData& weapon) {
    Variants().Equip(weapon);
}

}  // namespace brindlemar
