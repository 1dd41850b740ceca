#include "platform/store/StoreDisk.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/store/Database.h"

namespace brindlemar::StoreDisk {
namespace {

namespace fs = std::filesystem;

Watcher& CurrentWatcher() {
    static Watcher watcher;
    return watcher;
}

void Announce(Step step, const fs::path& file, const fs::path& source = {}) {
    if (CurrentWatcher()) CurrentWatcher()(step, file, source);
}

[[noreturn]] void Fail(std::string_view what, const fs::path& file, const std::string& reason) {
    throw DatabaseError(fmt::format("{} cannot be {}: {}", file.string(), what, reason), false);
}

void Require(const std::error_code& failure, std::string_view what, const fs::path& file) {
    if (failure) Fail(what, file, failure.message());
}

/// Where `file` may not be read, it cannot be opened to be synced: that is for the caller to judge.
void SyncOpened(const fs::path& file, int flags, bool isUnreadableFine = false) {
    const int descriptor = open(file.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0 && errno == EACCES && isUnreadableFine) return;
    if (descriptor < 0) Fail("synced", file, std::strerror(errno));
    const bool isSynced = fsync(descriptor) == 0;
    const int reason = errno;
    close(descriptor);
    if (!isSynced) Fail("synced", file, std::strerror(reason));
}

}  // namespace

void Watch(Watcher watcher) {
    CurrentWatcher() = std::move(watcher);
}

void Sync(const fs::path& file) {
    Announce(Step::Sync, file);
    SyncOpened(file, O_RDONLY);
}

void Rename(const fs::path& from, const fs::path& to) {
    Announce(Step::Rename, to, from);
    std::error_code failure;
    fs::rename(from, to, failure);
    Require(failure, "renamed to " + to.string(), from);
}

void SyncFolder(const fs::path& folder) {
    Announce(Step::SyncFolder, folder);
    // A folder that may be written but not listed cannot be opened, and so cannot be synced: its renames are whole
    // all the same, and only a loss of power soon after could undo them.
    SyncOpened(folder, O_RDONLY | O_DIRECTORY, true);
}

void Remove(const fs::path& file) {
    Announce(Step::Remove, file);
    std::error_code failure;
    fs::remove(file, failure);
    Require(failure, "removed", file);
}

void VacuumInto(Database& database, const fs::path& file) {
    Announce(Step::VacuumInto, file);
    database.WriteCopy(file);
}

void Checkpoint(Database& database, const fs::path& file) {
    Announce(Step::Checkpoint, file);
    bool isFolded = false;
    try {
        database.Run("PRAGMA wal_checkpoint(TRUNCATE)", {},
                     [&](Database::Row row) { isFolded = row[0] == Preferences::Value(std::int64_t{0}); });
    } catch (const DatabaseError& failure) {
        Fail("brought up to date with its journal", file, failure.what());
    }
    // Only another connection to the file could hold it back.
    if (!isFolded) Fail("brought up to date with its journal", file, "the file is in use");
}

}  // namespace brindlemar::StoreDisk
