#pragma once

#include "engine/math/Color.h"

namespace brindlemar {

class CombatUnit_CharacterWeapon;

/// A weapon's fire on its way through the pieces.
struct HitWalk {
    int weaponIndex = 0;
    int bulletCount = 0;
    int multiplier = 1;
    Color linkColor;
};

/// Hits the first piece connected to the weapon now, and each further one a tenth of a second after the piece before
/// it. The walk runs as routines of the weapon.
void StartHitWalk(CombatUnit_CharacterWeapon& weapon, const HitWalk& walk);

}  // namespace brindlemar
