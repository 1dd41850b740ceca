#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace brindlemar {

class Dice;

/// Each of these spoils something at random, and says what it did.
std::string MutateBytes(const std::filesystem::path& file, Dice& dice);
std::string MutateSaveValues(const std::filesystem::path& folder, Dice& dice);
std::string MutateConfigValues(nlohmann::json& config, Dice& dice);

}  // namespace brindlemar
