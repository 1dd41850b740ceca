#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>
#include <variant>

#include "services/analytics/AnalyticsParameters.h"

namespace brindlemar {

/// Where every analytics event ends up: a line of JSON in a local file. Nothing leaves the machine. A full file
/// becomes the one older generation that is kept, and a new one begins.
class AnalyticsLog {
public:
    using Value = std::variant<bool, int, double, std::string_view, EventProperties>;
    using ContextValue = std::variant<bool, int>;

    static constexpr std::uintmax_t kMostBytes = 4 << 20;

    /// Until then, events are dropped.
    void Open(std::filesystem::path file) { m_File = std::move(file); }

    /// The player's privacy switch, which is remembered with their preferences.
    static bool IsAllowed();
    static void SetAllowed(bool allowed);

    void SetContext(std::string_view key, ContextValue value) { m_Context[std::string(key)] = value; }
    void Record(std::string_view event, std::initializer_list<std::pair<const char*, Value>> parameters);

private:
    void Append(const std::string& line);

    std::filesystem::path m_File;
    std::map<std::string, ContextValue> m_Context;
    bool m_HasReportedFailure = false;
};

}  // namespace brindlemar
