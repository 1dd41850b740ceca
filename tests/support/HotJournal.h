#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/Database.h"
#include "playtest/soak/Process.h"

namespace brindlemar {

/// The rollback journal that a program killed in the middle of a write leaves beside another file, which SQLite takes
/// for hot: it would play the pages it holds into whatever file it finds it beside.
inline std::string HotJournalOfAnotherFile(const std::filesystem::path& folder) {
    const std::filesystem::path other = folder / "other.db";
    Demand(RunApart([&] {
               Database database(other, Database::Access::ReadWrite);
               database.Run("PRAGMA cache_size = 1");
               database.Run("CREATE TABLE other(x)");
               database.Run("BEGIN");
               for (int row = 0; row < 50; ++row) database.Run("INSERT INTO other VALUES (randomblob(1000))");
               raise(SIGKILL);
           }) == Fate::Killed,
           "the other program was not killed");
    std::string journal = (std::ostringstream() << std::ifstream(other.string() + "-journal").rdbuf()).str();
    Demand(!journal.empty() && journal[0] != 0, "the other program left no hot journal");
    std::filesystem::remove(other);
    std::filesystem::remove(other.string() + "-journal");
    return journal;
}

}  // namespace brindlemar
