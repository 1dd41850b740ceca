#pragma once

#include <filesystem>

#include "platform/store/Database.h"
#include "platform/store/Preferences.h"

namespace brindlemar {

/// What a preference file that has no journal beside it holds, read without touching it.
inline Preferences::Values SavedValues(const std::filesystem::path& file) {
    Preferences::Values values;
    Database(file, Database::Access::Frozen).Run("SELECT key, value FROM prefs", {}, [&](Database::Row row) {
        values.emplace(std::get<std::string>(row[0].value()), row[1].value());
    });
    return values;
}

}  // namespace brindlemar
