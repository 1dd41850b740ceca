#include "services/remote/RemoteConfig.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace brindlemar {
namespace {

using Json = nlohmann::json;

RemoteValue ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array() && std::ranges::all_of(json, &Json::is_number)) return json.get<std::vector<double>>();
    return {};
}

Json ReadRecords(const std::filesystem::path& file) {
    try {
        Json records = Json::parse(std::ifstream(file));
        if (records.is_object()) return records;
        Log::Error("Remote configuration: {} must hold an object; the defaults apply.", file.string());
    } catch (const std::exception& error) {
        Log::Error("Remote configuration: {} does not parse; the defaults apply. {}", file.string(), error.what());
    }
    return Json::object();
}

}  // namespace

RemoteConfig::RemoteConfig(const std::filesystem::path& file, std::span<const std::string_view> records) {
    const Json read = ReadRecords(file);
    for (const auto& [record, fields] : read.items()) {
        if (std::ranges::find(records, record) == records.end()) {
            Log::Warning("Remote configuration: there is no record {}.", record);
            continue;
        }
        if (!fields.is_object()) {
            Log::Error("Remote configuration: {} must be an object; its defaults apply.", record);
            continue;
        }
        for (const auto& [name, value] : fields.items()) m_Items[record][name] = ToValue(value);
    }
}

RemoteFields RemoteConfig::FieldsOf(std::string_view record) const {
    const auto item = m_Items.find(record);
    return {record, item == m_Items.end() ? RemoteItem() : item->second};
}

}  // namespace brindlemar
