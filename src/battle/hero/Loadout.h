#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class CombatUnit_Character;
class CombatUnit_CharacterWeapon;
class WorldData;

/// Gives the hero the weapons that the player has in that world, with their pools and their slots on the board.
/// There is one entry for each slot, null where it is locked or empty.
std::vector<Handle<CombatUnit_CharacterWeapon>> EquipWeapons(CombatUnit_Character& hero, int worldIndex,
                                                             const WorldData& world);

}  // namespace brindlemar
