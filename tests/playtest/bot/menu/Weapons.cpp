#include <optional>

#include "engine/math/Numbers.h"
#include "engine/widgets/Pressable.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/weapons/WeaponCollection.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {
namespace {

using WeaponCollection::kSlotCount;

/// The middle row can share pieces with both of the others, so it gets the strongest weapon.
constexpr int kSlotsByWorth[kSlotCount] = {1, 0, 2};

/// The unlocked ones, the strongest first.
WeaponCollection::Weapons RankedWeapons() {
    WeaponCollection::Weapons weapons = WeaponCollection::All();
    std::erase_if(weapons, [](const WeaponShardableData* weapon) { return !weapon->IsUnlocked(); });
    std::ranges::stable_sort(weapons, std::greater(), [](const WeaponShardableData* weapon) {
        return weapon->GetDamage() / weapon->GetCooldown();
    });
    return weapons;
}

bool TapTile(MenuHand& hand, const WeaponShardableData& weapon) {
    for (const Pressable* button : MenuHand::Find("WeaponShardableUI.OnButtonTap")) {
        const auto* tile = button->Object().GetAbove<WeaponShardableUI>();
        if (&tile->GetData() == &weapon && hand.Tap(*tile)) return true;
    }
    return false;
}

void Equip(MenuHand& hand, const WeaponShardableData& weapon, int slot) {
    if (WeaponCollection::InSlot(slot) == &weapon || !hand.OpenUpgrades() || !TapTile(hand, weapon)) return;
    if (hand.Tap("WeaponShardablePopup.OnEquipButton")) hand.Tap("WeaponShardableSlotUI.OnEquipButton", slot);
}

/// The slot a first-day player puts a weapon on: an empty one, or else one that holds a weapon of a lower tier.
std::optional<int> SlotFor(const WeaponShardableData& weapon) {
    std::optional<int> slot;
    int lowestTier = weapon.m_TierIndex;
    for (int i = 0; i < kSlotCount; ++i) {
        const WeaponShardableData* held = WeaponCollection::InSlot(i);
        if (!held) return i;
        if (held->m_TierIndex < lowestTier) {
            slot = i;
            lowestTier = held->m_TierIndex;
        }
    }
    return slot;
}

}  // namespace

void EquipNewWeapons(MenuHand& hand) {
    if (UpgradeManager::Instance()->GetWeaponMode() != WeaponMode::WEAPON_SHARDABLE) return;
    for (const WeaponShardableData* weapon : WeaponCollection::All()) {
        if (!weapon->IsUnlocked() || WeaponCollection::IsEquiped(*weapon)) continue;
        if (const std::optional<int> slot = SlotFor(*weapon)) Equip(hand, *weapon, *slot);
    }
}

void EquipBestWeapons(MenuHand& hand) {
    const WeaponMode mode = UpgradeManager::Instance()->GetWeaponMode();
    if (mode == WeaponMode::CONTROL) return;
    const WeaponCollection::Weapons weapons = RankedWeapons();
    for (int i = 0; i < kSlotCount; ++i) {
        if (mode == WeaponMode::WEAPON_VARIANT) {
            const auto best = std::ranges::find(weapons, i, &WeaponShardableData::m_TierIndex);
            if (best != weapons.end()) Equip(hand, **best, i);
        } else if (i < Count(weapons)) {
            Equip(hand, *weapons[i], Count(weapons) == 1 ? 0 : kSlotsByWorth[i]);
        }
    }
}

}  // namespace brindlemar
