#pragma once

#include <vector>

#include "playtest/bot/Bot.h"

namespace brindlemar {

/// Plays that many runs, and before each spends what it has in the menu. A run that gets stuck is the last.
std::vector<RunReport> PlayCampaign(Playtest& game, int runs);

}  // namespace brindlemar
