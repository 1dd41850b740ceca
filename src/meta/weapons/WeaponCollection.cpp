/*
 * Finds, equips, unlocks and levels the weapons of the current world. The save holds a weapon key
 * for each slot, and Find turns the key back into a pointer into the world's list. Weapons are
 * therefore compared by address, and callers must pass objects from that list.
 */
#include "meta/weapons/WeaponCollection.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/save/SaveManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"

namespace brindlemar::WeaponCollection {

const Weapons& All() {
    return GameManager::Instance()->GetWorld().m_WeaponShardables;
}

const WeaponShardableData* Find(std::string_view key) {
    const auto found = std::ranges::find(All(), key, &WeaponShardableData::m_Key);
    return found == All().end() ? nullptr : *found;
}

const WeaponShardableData* InSlot(int slot) {
    const int world = GameManager::Instance()->GetWorldIndex();
    return Find(SaveManager::Instance()->GetWeaponShardableSlot(world, slot).value_or(""));
}

bool IsEquiped(const WeaponShardableData& weapon) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (InSlot(slot) == &weapon) return true;
    }
    return false;
}

// Clears the weapon from its slots before writing the new one, so it sits on one slot at most.
// Moving it from slot 0 to slot 2 leaves 0 empty and replaces whatever 2 held.
void Equip(const WeaponShardableData& weapon, int slot) {
    SaveManager& save = *SaveManager::Instance();
    const int world = GameManager::Instance()->GetWorldIndex();
    for (int other = 0; other < kSlotCount; ++other) {
        if (InSlot(other) == &weapon) save.ClearWeaponShardableSlot(world, other);
    }
    save.SetWeaponShardableSlot(world, slot, weapon.m_Key);
}

void Unlock(const WeaponShardableData& weapon) {
    weapon.Unlock();
    UpgradeManager::Instance()->onWeaponUnlock.Raise(weapon.m_Key);
}

void GiveShard(const WeaponShardableData& weapon) {
    // The new count must be stored before IsUpgradable is asked. One shard raises the weapon by
    // one level at most.
    weapon.SetShardCount(SaturatingAdd(weapon.GetShardCount(), 1));
    if (!weapon.IsUpgradable()) return;
    weapon.LevelUp();
    UpgradeManager::Instance()->onWeaponUpgrade.Raise(weapon.m_Key, weapon.GetLevel());
}

}  // namespace brindlemar::WeaponCollection
