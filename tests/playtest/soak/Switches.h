#pragma once

#include <nlohmann/json.hpp>

namespace brindlemar {

constexpr int kCombinationsForEveryPair = 8;

/// config/defaults.json: every field of every record.
const nlohmann::json& DefaultConfig();

/// A remote configuration that sets every switch. Each round of eight, from 0 on, holds every pair of switches in all
/// four states, and each round does so in another way.
nlohmann::json SwitchCombination(int number);

}  // namespace brindlemar
