#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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
    /// How large the last commit that SQLite reads says the database is; no sound log claims more than the database
    /// and its log hold.
    std::uint64_t committedBytes = 0;
    /// The frames up to the last commit that SQLite reads.
    std::uint64_t readFrames = 0;
    /// How many of this round's frames a checkpoint has already copied into the database, as SQLite's index says where
    /// it is whole: the database alone holds every commit up to there.
    std::optional<std::uint32_t> copiedFrames;
};

/// Throws `DatabaseError`, as no damage, when the file cannot be read. `indexFile` is SQLite's index of the log, where
/// there is one: what it says was committed tells damage to the last commit from a write that was never finished.
Finding Examine(const std::filesystem::path& file, const std::filesystem::path& indexFile = {});

}  // namespace WriteAheadLog
}  // namespace brindlemar
