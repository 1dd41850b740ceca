/*
 * Holds a table of multipliers and wave bonuses that can be changed only under the names listed
 * here. The reward multipliers are set to 1 on waking, the cost multipliers whenever ResetCosts is
 * called.
 */
#include "run/controller/GameStats.h"

#include <algorithm>
#include <array>

#include "foundation/stats/GameSystem.h"

namespace brindlemar {
namespace {

constexpr std::array kRewardMultipliers{"HCPrepaMult", "SCPrepaMult", "HCInGameMult", "SCInGameMult"};
constexpr std::array kCostMultipliers{"BlockCostMult", "BlockerCostMult"};
constexpr std::array kWaveBonuses{"ILCByWave", "DoubleRewardOnKillProba"};

bool IsGameStat(std::string_view stat) {
    // `stat` is a string_view, so the search compares the text of the names and not their
    // addresses.
    const auto isIn = [stat](const auto& names) { return std::ranges::find(names, stat) != names.end(); };
    return isIn(kRewardMultipliers) || isIn(kCostMultipliers) || isIn(kWaveBonuses);
}

}  // namespace

void GameStats::OnWake() {
    for (const char* stat : kRewardMultipliers) Modify(stat, 1, ModifierType::OVERRIDE);
}

// Leaves the reward multipliers and the wave bonuses as they are.
void GameStats::ResetCosts() {
    for (const char* stat : kCostMultipliers) Modify(stat, 1, ModifierType::OVERRIDE);
}

void GameStats::Modify(std::string_view stat, float value, ModifierType type) {
    if (IsGameStat(stat)) GameSystem::ApplyStatModifier(m_Stats, stat, value, type);
}

float GameStats::Get(std::string_view stat) const {
    return GameSystem::GetStatValue(m_Stats, stat);
}

}  // namespace brindlemar
