#pragma once

#include <filesystem>
#include <functional>

namespace brindlemar {

class Database;

/// The steps by which the preference store changes its files. Each reports failure as a `DatabaseError`, and each
/// first tells a watcher, which a test uses to make any one of them fail, or to end the process right there.
namespace StoreDisk {

enum class Step { Sync, Rename, SyncFolder, Remove, VacuumInto, Checkpoint };

/// `file` is what the step changes, and `source` what a rename takes it from.
using Watcher = std::function<void(Step step, const std::filesystem::path& file, const std::filesystem::path& source)>;

/// Every later step is shown to `watcher` before it is taken; throwing there makes the step fail.
void Watch(Watcher watcher);

void Sync(const std::filesystem::path& file);
/// Replaces `to`, should it be there.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Makes the renames in the folder outlast a loss of power, where the folder may be read.
void SyncFolder(const std::filesystem::path& folder);
/// A file that is not there is no failure.
void Remove(const std::filesystem::path& file);
/// Writes a whole, compacted copy of the database into a new file.
void VacuumInto(Database& database, const std::filesystem::path& file);
/// Folds every save in the journal of `database`, which is open on `file`, into the file, syncs it, and empties the
/// journal.
void Checkpoint(Database& database, const std::filesystem::path& file);

}  // namespace StoreDisk
}  // namespace brindlemar
