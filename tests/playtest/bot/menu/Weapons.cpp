#include <optional>
#include <utility>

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

/// What a first-day player goes by: the tier, then the level that the weapon's tile shows.
std::pair<int, int> Rank(const WeaponShardableData& weapon) {
    return {weapon.m_TierIndex, weapon.GetLevel()};
}

/// The slot a first-day player puts a weapon on: an empty one, or else the one that holds the weapon it ranks lowest,
/// when that ranks below this one. A variant can go only on the slot of its tier.
std::optional<int> SlotFor(const WeaponShardableData& weapon, WeaponMode mode) {
    const bool isVariant = mode == WeaponMode::WEAPON_VARIANT;
    std::optional<int> slot;
    std::pair<int, int> lowest = Rank(weapon);
    for (int i = isVariant ? weapon.m_TierIndex : 0; i < (isVariant ? weapon.m_TierIndex + 1 : kSlotCount); ++i) {
        const WeaponShardableData* held = WeaponCollection::InSlot(i);
        if (!held) return i;
        if (Rank(*held) < lowest) {
            slot = i;
            lowest = Rank(*held);
        }
    }
    return slot;
}

}  // namespace

void EquipNewWeapons(MenuHand& hand) {
    const WeaponMode mode = UpgradeManager::Instance()->GetWeaponMode();
    if (mode == WeaponMode::CONTROL) return;
    for (const WeaponShardableData* weapon : WeaponCollection::All()) {
        if (!weapon->IsUnlocked() || WeaponCollection::IsEquiped(*weapon)) continue;
        if (const std::optional<int> slot = SlotFor(*weapon, mode)) Equip(hand, *weapon, *slot);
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
