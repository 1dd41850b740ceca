/*
 * Keeps the tally as a stat in the unit's own table, so that it is changed and compared with life
 * through the common stat functions.
 */
#include "battle/units/PendingDamage.h"

#include <limits>

#include "foundation/stats/GameSystem.h"

namespace brindlemar::PendingDamage {

void Apply(StatTable& stats, float value, ModifierType type) {
    GameSystem::ApplyStatModifier(stats, kKey, value, type, StatRange{0, std::numeric_limits<float>::max()});
}

void Settle(StatTable& stats, float damageTaken) {
    // Blows that no projectile announced are taken off too, and the lower limit absorbs them: 5
    // pending and a blow of 8 leave 0.
    Apply(stats, -damageTaken, ModifierType::OFFSET);
}

bool Dooms(const StatTable& stats) {
    // Strictly more is needed: 10 pending against a life of 10 does not doom the unit.
    return GameSystem::GetStatValue(stats, kKey) > GameSystem::GetStatValue(stats, "Life");
}

}  // namespace brindlemar::PendingDamage
