#pragma once

#include <array>

#include "playtest/Playtest.h"

namespace brindlemar {

/// A new player's game under that combination of switches, watched for hangs.
Playtest::Settings FreshGame(int combination, std::uint64_t seed);

/// The same for a player some way into the campaign, with money to spend. The seed says how far and how much.
Playtest::Settings AdvancedGame(int combination, std::uint64_t seed);

/// What a campaign's progress comes to. The empty key holds the evolve tokens.
constexpr const char* kEarnings[] = {
    "Timeline", "World", "Level", "LastLevelWon", "SoftCurrency", "HardCurrency", "HeroToken", "HeroUnlockCard", ""};
using Earnings = std::array<std::int64_t, std::size(kEarnings)>;

std::int64_t IntegerIn(const Preferences::Values& save, const char* key);
Earnings EarningsIn(const Preferences::Values& save);

/// What prefs.db holds at this moment.
Preferences::Values ReadSave(const std::filesystem::path& folder);

}  // namespace brindlemar
