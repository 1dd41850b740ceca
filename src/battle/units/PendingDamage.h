#pragma once

#include <string_view>

#include "foundation/stats/GameStat.h"

/// The damage of the projectiles already flying at an enemy or a minion. Projectiles raise it when they set off, and
/// every blow the unit takes lowers it.
namespace brindlemar::PendingDamage {

constexpr std::string_view kKey = "PendingDamage";

/// It never goes below 0.
void Apply(StatTable& stats, float value, ModifierType type);
void Settle(StatTable& stats, float damageTaken);
/// A doomed unit is no longer worth a shot.
bool Dooms(const StatTable& stats);

}  // namespace brindlemar::PendingDamage
