#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/store/Preferences.h"

struct sqlite3;

namespace brindlemar {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage, bool isUntilRestart = false)
        : runtime_error(message), m_IsDamage(isDamage), m_IsUntilRestart(isUntilRestart) {}

    /// Whether the file's contents are at fault, rather than the disk or its permissions.
    bool IsDamage() const { return m_IsDamage; }
    /// Whether trying again before the game starts again can only fail the same way.
    bool IsUntilRestart() const { return m_IsUntilRestart; }

private:
    bool m_IsDamage;
    bool m_IsUntilRestart;
};

/// An open SQLite file. Whatever goes wrong is thrown as a `DatabaseError`.
class Database {
public:
    enum class Access { ReadWrite, Existing, Frozen, Sealed };
    using Row = std::span<const std::optional<Preferences::Value>>;

    /// `ReadWrite` makes the file if need be, and `Existing` does not. A `Frozen` file is read without so much as a
    /// lock file beside it, which works in a read-only folder, but sees nothing of what its write-ahead log holds. A
    /// `Sealed` file is read with its log as SQLite always reads them, and neither is changed by the reading.
    Database(const std::filesystem::path& file, Access access);
    /// An empty database that lives in memory only.
    static Database InMemory();

    /// The longest full name of a file that SQLite will open, on this system.
    static std::size_t LongestName();

    void Run(const char* sql, std::initializer_list<Preferences::Value> arguments = {},
             const std::function<void(Row)>& onRow = {});
    /// Writes a whole, compacted copy into a new file.
    void WriteCopy(const std::filesystem::path& file);

private:
    Database();

    void Check(int result) const;
    /// Why the last call failed.
    std::string Reason() const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace brindlemar
