#pragma once

#include <vector>

#include "playtest/bot/Bot.h"

namespace brindlemar {

/// Spends what the player has in the menu, going by the runs played so far. The novice claims what is free, evolves
/// when it can pay and buys the cheapest upgrades; it trains no hero and leaves the weapons and cards as they are.
void RunErrands(Playtest& game, const std::vector<RunReport>& runs = {}, Skill skill = Skill::Strong);

/// Plays that many runs, and before each spends what it has in the menu. A run that gets stuck is the last.
std::vector<RunReport> PlayCampaign(Playtest& game, int runs, Skill skill = Skill::Strong);

}  // namespace brindlemar
