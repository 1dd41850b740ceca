#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace brindlemar {

class Database;

/// How the preference store keeps its files: what it leaves where, and in what order, so that a kill at any moment
/// leaves every file of its own whole. Each failure is a `DatabaseError`.
namespace StoreFiles {

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

/// Also a link that leads nowhere.
bool IsThere(const std::filesystem::path& file);

/// Moves the file and its journal to names that are free (".damaged", then ".damaged-2"...), and returns the file's new
/// name, if it was there.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
/// The name under which the file was last set aside, if ever.
std::optional<std::filesystem::path> LastSetAside(const std::filesystem::path& file);

/// Sets aside a folder that stands where the store keeps a file of its own, which nothing could be renamed over.
void ClearWay(const std::filesystem::path& file);

/// Sets aside what stands where SQLite keeps the rollback journal of `file` and is no file, which it would neither
/// write nor pass over.
void ClearJournalName(const std::filesystem::path& file);

/// Writes the database `from` whole as `to`, by way of `draft`, and then removes `from`: cut short anywhere, this
/// leaves `from`, or `to` whole.
void MoveWhole(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& draft);

/// Writes `database` whole as `draft` beside `file`, syncs it, lets `makeWay` move what stands in the way, and renames
/// the draft over `file`: cut short anywhere, this leaves the old `file` or the new one, whole.
void WriteWhole(Database& database, const std::filesystem::path& file, const std::filesystem::path& draft,
                const std::function<void()>& makeWay);
/// The end of `WriteWhole`, for a draft that is whole and synced.
void PutInPlace(const std::filesystem::path& draft, const std::filesystem::path& file,
                const std::function<void()>& makeWay);

}  // namespace StoreFiles
}  // namespace brindlemar
