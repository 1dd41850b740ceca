#pragma once

#include <string_view>
#include <vector>

namespace brindlemar {

class WeaponShardableData;

/// The collectible weapons of the current world and the three slots that they are equipped on, which the shardable
/// and the variant modes share.
namespace WeaponCollection {

constexpr int kSlotCount = 3;

using Weapons = std::vector<const WeaponShardableData*>;

const Weapons& All();
/// Null for a key that the world does not have, and for a slot that is empty or holds such a key.
const WeaponShardableData* Find(std::string_view key);
const WeaponShardableData* InSlot(int slot);
bool IsEquiped(const WeaponShardableData& weapon);
/// Takes the weapon off any other slot.
void Equip(const WeaponShardableData& weapon, int slot);

/// Both tell the upgrade manager's listeners. A shard that completes the goal levels the weapon up.
void Unlock(const WeaponShardableData& weapon);
void GiveShard(const WeaponShardableData& weapon);

}  // namespace WeaponCollection

}  // namespace brindlemar
