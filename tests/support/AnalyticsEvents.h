#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brindlemar {

/// The events of one kind in an analytics file, oldest first.
inline std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& file, const std::string& kind) {
    std::vector<nlohmann::json> events;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == kind) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace brindlemar
