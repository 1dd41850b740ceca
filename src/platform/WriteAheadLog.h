#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace brindlemar {

/// Reads a database's write-ahead log by its own checksums and salts, before SQLite does: SQLite stops at the first
/// frame that does not add up, and quietly drops every save after it.
namespace WriteAheadLog {

enum class Contents {
    /// No committed write: too short for one, or only a transaction cut short.
    Nothing,
    /// Committed writes, each of which will be read.
    Writes,
    /// Committed writes that will not all be read.
    Damage,
};

struct Finding {
    Contents contents;
    /// Where the damage lies, in the player's words.
    std::string where;
    /// For writes, the size of a page, and the database's size in pages at the last commit.
    std::uint32_t pageBytes = 0;
    std::uint32_t pages = 0;
    /// For writes, where in the log the newest committed copy of each page starts, by the page's number.
    std::map<std::uint32_t, std::uint64_t> newest;
};

/// Throws `DatabaseError`, as no damage, when the file cannot be read.
Finding Examine(const std::filesystem::path& file);

/// The database as SQLite would read it with its log's writes, put together in memory so that neither file is changed
/// by the reading, as SQLite's own reading may: it folds the log into the file, or drops it when the file is empty.
std::string Applied(const std::filesystem::path& database, const std::filesystem::path& journal,
                    const Finding& finding);

}  // namespace WriteAheadLog
}  // namespace brindlemar
