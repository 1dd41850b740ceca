/*
 * Builds one JSON object per event, with the current context added, and appends it as a line to
 * the log file. Consent is read again for every event, so a change of the switch takes effect at
 * once. Append keeps the file within its size limit before it writes.
 */
#include "services/analytics/AnalyticsLog.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "platform/Log.h"

namespace brindlemar {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAllowedKey = "AnalyticsAllowed";

struct ToJson {
    Json operator()(const auto& value) const { return value; }

    Json operator()(const EventProperties& properties) const {
        Json object = Json::object();
        // A repeated key keeps its last value.
        for (const auto& [key, value] : properties) object[key] = value;
        return object;
    }
};

}  // namespace

bool AnalyticsLog::IsAllowed() {
    // A player who has never set the switch counts as allowing analytics.
    return Device::Store().GetInt(kAllowedKey, 1) != 0;
}

void AnalyticsLog::SetAllowed(bool allowed) {
    Device::Store().SetInt(kAllowedKey, allowed);
}

void AnalyticsLog::Record(std::string_view event, std::initializer_list<std::pair<const char*, Value>> parameters) {
    if (m_File.empty() || !IsAllowed()) return;
    Json line{{"event", event}};
    for (const auto& [name, value] : parameters) line[name] = std::visit(ToJson(), value);
    Json& context = line["context"] = Json::object();
    for (const auto& [key, value] : m_Context) context[key] = std::visit(ToJson(), value);
    // Invalid UTF-8 is replaced, as dump would otherwise throw on it.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void AnalyticsLog::Append(const std::string& line) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(m_File, failure);
    // The new line counts too: a file of 4194300 bytes can't take 10 more under the limit of
    // 4194304. If the rename fails, the file is emptied instead.
    if (!failure && size + line.size() > kMostBytes) {
        std::filesystem::rename(m_File, std::filesystem::path(m_File) += ".old", failure);
        if (failure) std::filesystem::resize_file(m_File, 0, failure);
    }
    // A pipe would hold the game up until something read it, and a folder takes no line.
    const std::filesystem::file_status status = std::filesystem::status(m_File, failure);
    const bool isWritable = !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
    if (std::ofstream file; isWritable && (file.open(m_File, std::ios::app), file << line << std::flush)) return;
    // The flag is set by the first failure, so later ones stay silent.
    if (!std::exchange(m_HasReportedFailure, true)) Log::Warning("{} cannot be written.", m_File.string());
}

}  // namespace brindlemar
