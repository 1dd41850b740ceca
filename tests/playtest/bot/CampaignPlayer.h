#pragma once

#include <vector>

#include "playtest/bot/Bot.h"

namespace brindlemar {

/// Spends what the player has in the menu, going by the runs played so far.
void RunErrands(Playtest& game, const std::vector<RunReport>& runs = {});

/// Plays that many runs, and before each spends what it has in the menu. A run that gets stuck is the last.
std::vector<RunReport> PlayCampaign(Playtest& game, int runs);

}  // namespace brindlemar
