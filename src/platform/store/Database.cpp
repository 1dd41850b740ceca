#include "platform/store/Database.h"

#include <cstring>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/store/SealedReading.h"

namespace brindlemar {
namespace {

/// SQLite takes a name that begins with "file:" for an address, whatever it is told, and a folder may well be called
/// so. No absolute path begins like that.
std::string PlainName(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).string();
}

std::string FrozenUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : PlainName(file)) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

int Bind(sqlite3_stmt* statement, int index, const Preferences::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* blob = std::get_if<Preferences::Blob>(&value))
        return sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_STATIC);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::optional<Preferences::Value> ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return Preferences::Blob{std::string(bytes, sqlite3_column_bytes(statement, column))};
        }
        default: return std::nullopt;
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access)
    : m_File(file), m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = [&] {
        switch (access) {
            case Access::Frozen:
                return sqlite3_open_v2(FrozenUri(file).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                       nullptr);
            case Access::Existing:
                return sqlite3_open_v2(PlainName(file).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
            case Access::ReadWrite:
                return sqlite3_open_v2(PlainName(file).c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       nullptr);
            case Access::Sealed:
                return sqlite3_open_v2(PlainName(file).c_str(), &connection, SQLITE_OPEN_READONLY,
                                       SealedReading::FileSystem());
        }
        return SQLITE_MISUSE;
    }();
    m_Connection.reset(connection);
    Check(result);
    if (access == Access::Sealed) Run("PRAGMA locking_mode = EXCLUSIVE");
}

Database::Database() : m_File(":memory:"), m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
    m_Connection.reset(connection);
    Check(result);
}

Database Database::InMemory() {
    return {};
}

std::size_t Database::LongestName() {
    // SQLite refuses a file whose name could not take the longest suffix of its own files, "-journal", within its
    // limit, even where it would make no such file.
    constexpr std::size_t kJournalSuffix = std::string_view("-journal").size();
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - kJournalSuffix;
}

void Database::Run(const char* sql, std::initializer_list<Preferences::Value> arguments,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (int index = 0; const auto& argument : arguments) Check(Bind(statement, ++index, argument));

    std::vector<std::optional<Preferences::Value>> row(sqlite3_column_count(statement));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; auto& cell : row) cell = ReadColumn(statement, column++);
        if (onRow) onRow(row);
    }
    Check(result);
}

void Database::WriteCopy(const std::filesystem::path& file) {
    try {
        Run("VACUUM INTO ?", {PlainName(file)});
    } catch (const DatabaseError& failure) {
        // Named after the file that could not be written, rather than the one it copies.
        throw DatabaseError(fmt::format("{} cannot be written: {}", file.string(), Reason()), failure.IsDamage());
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not the one we wrote.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(fmt::format("{}: {}", m_File.string(), Reason()), isDamage);
}

std::string Database::Reason() const {
    // SQLite says "disk I/O error" where the system says why, such as that the disk is full.
    const int result = sqlite3_errcode(m_Connection.get()) & 0xff;
    const int system = sqlite3_system_errno(m_Connection.get());
    if ((result == SQLITE_IOERR || result == SQLITE_FULL) && system != 0) return std::strerror(system);
    return sqlite3_errmsg(m_Connection.get());
}

}  // namespace brindlemar
