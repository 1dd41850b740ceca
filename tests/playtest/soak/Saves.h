#pragma once

#include "playtest/Playtest.h"

namespace brindlemar {

/// A new player's game under that combination of switches, watched for hangs.
Playtest::Settings FreshGame(int combination, std::uint64_t seed);

/// The same for a player some way into the campaign, with money to spend. The seed says how far and how much.
Playtest::Settings AdvancedGame(int combination, std::uint64_t seed);

/// What prefs.db holds at this moment.
Preferences::Values ReadSave(const std::filesystem::path& folder);

}  // namespace brindlemar
