/*
 * Turns YAML into trees of shared values that remember their file and line, so that a mistake
 * found much later can still be reported where it was written. Convert builds a tree from the
 * leaves up, and ReadAuthoredFile keeps the parsed tree of each path. Callers that need a changed
 * value copy the node and use Take or Set on the copy.
 */
#include "engine/content/Authored.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace brindlemar {
namespace {

AuthoredPtr Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    // Marks in yaml-cpp count lines from 0.
    Authored value{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        value.kind = Authored::Kind::Scalar;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Authored::Kind::List;
        for (const auto& item : node) value.entries.push_back({{}, Convert(item, file)});
    } else if (node.IsMap()) {
        value.kind = Authored::Kind::Map;
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            AuthoredPtr converted = Convert(entry.second, file);
            // Reported through the second value, so the message gives the line of the repeat.
            if (value.Find(key)) converted->Fail(key, "is given twice");
            value.entries.push_back({key, std::move(converted)});
        }
    }
    // A null node, such as a key with nothing after it, matches no branch above and keeps
    // Kind::Nothing.
    return std::make_shared<Authored>(std::move(value));
}

}  // namespace

AuthoredPtr Authored::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : entry->value;
}

AuthoredPtr Authored::Take(std::string_view key) {
    AuthoredPtr value = Find(key);
    // `key` must not view a string inside these same entries, since erasing moves them while the
    // comparison is still running.
    if (value) std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    return value;
}

void Authored::Set(std::string_view key, AuthoredPtr value) {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) {
        entries.push_back({std::string(key), std::move(value)});
    } else {
        entry->value = std::move(value);
    }
}

void Authored::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}: {}", file ? *file : "code", line, field, problem));
}

AuthoredPtr ParseAuthored(const std::string& yaml, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(yaml), file);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", *file, error.mark.line + 1, error.msg));
    }
}

AuthoredPtr ReadAuthoredFile(const std::filesystem::path& path, std::string shownName) {
    struct File {
        std::mutex mutex;
        AuthoredPtr value;
    };
    static std::mutex filesMutex;
    static std::map<std::string, File> files;

    // This lock covers only the lookup. Map nodes stay where they are when others are added, so
    // `file` remains valid after the unlock. The lock per file then makes a second reader of the
    // same path wait for the parse, while other paths can be read meanwhile.
    std::unique_lock filesLock(filesMutex);
    File& file = files[path.string()];
    filesLock.unlock();

    const std::lock_guard lock(file.mutex);
    if (!file.value) {
        std::ifstream stream(path);
        if (!stream) throw ContentError(fmt::format("{}: cannot be read", shownName));
        // If parsing throws, the value stays null and the next call tries again. After a success
        // the name shown first is kept for this path.
        file.value = ParseAuthored((std::ostringstream() << stream.rdbuf()).str(), std::move(shownName));
    }
    return file.value;
}

}  // namespace brindlemar
