/*
 * Reads the remote-configuration JSON once, at construction, and keeps the fields of known records
 * that were given exactly once. A parser hook notes repeated keys while the text is read; the
 * constructor then logs and drops what is unknown, repeated or not an object. A dropped item is
 * simply absent, so a reader that goes through FieldsOf keeps its default.
 */
#include "services/remote/RemoteConfig.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace brindlemar {
namespace {

using Json = nlohmann::json;

// Integers become doubles too, so whether a number is whole is left to RemoteFields. An empty
// array is an empty list of numbers; null, an object or a mixed array gives the empty value, which
// is still stored so that RemoteFields can report the field.
RemoteValue ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array() && std::ranges::all_of(json, &Json::is_number)) return json.get<std::vector<double>>();
    return {};
}

/// What the file gives more than once. A parsed object keeps one value of each.
struct Repeats {
    std::set<std::string, std::less<>> records;
    /// By record, within one copy of it.
    std::map<std::string, std::set<std::string>, std::less<>> fields;
};

/// Sees the keys as they come, since the parsed objects no longer show a repeat.
Json::parser_callback_t RepeatFinder(Repeats& repeats) {
    return [&repeats, record = std::string(), records = std::set<std::string>(), seen = std::set<std::string>()](
               int depth, Json::parse_event_t event, Json& parsed) mutable {
        if (event != Json::parse_event_t::key) return true;
        std::string key = parsed.get<std::string>();
        // Depth 1 is a record's name and depth 2 a field of it; deeper keys are ignored. In {"A":
        // {"x": 1, "x": 2}} the second x is noted under A.
        if (depth == 1) {
            if (!records.insert(key).second) repeats.records.insert(key);
            record = std::move(key);
            // Each copy of a record starts afresh, so a field found in two copies is no repeat by
            // itself.
            seen.clear();
        } else if (depth == 2 && !seen.insert(key).second) {
            repeats.fields[record].insert(std::move(key));
        }
        return true;
    };
}

/// Where the parser stopped, counted from 1 as an editor does.
std::string Place(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()) - std::min<std::size_t>(byte, 1));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

Json ReadRecords(const std::filesystem::path& file, Repeats& repeats) {
    // A file that cannot be opened gives an empty text, which is then reported as invalid JSON.
    const std::string text = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    try {
        Json records = Json::parse(text, RepeatFinder(repeats));
        if (records.is_object()) return records;
        Log::Error("Remote configuration: {} must hold an object; the defaults apply.", file.string());
    } catch (const Json::parse_error& error) {
        Log::Error("Remote configuration: {} is not valid JSON at {}; the defaults apply.", file.string(),
                   Place(text, error.byte));
    } catch (const Json::out_of_range&) {
        Log::Error("Remote configuration: {} holds a number too large to read; the defaults apply.", file.string());
    }
    return Json::object();
}

}  // namespace

RemoteConfig::RemoteConfig(const std::filesystem::path& file, std::span<const std::string_view> records) {
    Repeats repeats;
    const Json read = ReadRecords(file, repeats);
    for (const auto& [record, fields] : read.items()) {
        if (std::ranges::find(records, record) == records.end()) {
            Log::Warning("Remote configuration: there is no record {}.", record);
            continue;
        }
        // As for a field, which copy was meant is anyone's guess.
        if (repeats.records.contains(record)) {
            Log::Error("Remote configuration: {} is given more than once; its defaults apply.", record);
            continue;
        }
        if (!fields.is_object()) {
            Log::Error("Remote configuration: {} must be an object; its defaults apply.", record);
            continue;
        }
        for (const auto& [name, value] : fields.items()) m_Items[record][name] = ToValue(value);
        // Which of the two was meant is anyone's guess.
        for (const std::string& name : repeats.fields[record]) {
            Log::Error("Remote configuration: {}.{} is given more than once; its default applies.", record, name);
            // The loop above has stored one of the values, so it must be taken out again.
            m_Items[record].erase(name);
        }
    }
}

// The fields are copied, but the name is kept as a view, so its characters must outlive the
// result.
RemoteFields RemoteConfig::FieldsOf(std::string_view record) const {
    const auto item = m_Items.find(record);
    return {record, item == m_Items.end() ? RemoteItem() : item->second};
}

}  // namespace brindlemar
