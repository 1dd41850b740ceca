#include "platform/PreferenceFile.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/StoreDisk.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value)";

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Also a link that leads nowhere.
bool IsThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

/// Anything else could not be read, or would never answer.
void RequireFile(const fs::path& file) {
    std::error_code ignored;
    if (fs::is_regular_file(fs::status(file, ignored))) return;
    throw DatabaseError(fmt::format("{}: {}", file.string(), IsThere(file) ? "it is not a file" : "it is not there"),
                        true);
}

/// What a file that SQLite reads well holds.
enum class Contents {
    /// Not even a table: a first start was cut short before it made one.
    Nothing,
    Ours,
};

/// Throws over anything else, which is none of ours, and which writing to would do who knows what.
Contents Inspect(Database& database, const fs::path& file) {
    std::vector<std::string> schema;
    database.Run("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name", {}, [&](Database::Row row) {
        std::string entry;
        for (const auto& cell : row) {
            const auto* text = cell ? std::get_if<std::string>(&*cell) : nullptr;
            entry += (text ? *text : "") + "|";
        }
        schema.push_back(std::move(entry));
    });
    if (schema.empty()) return Contents::Nothing;
    const std::vector<std::string> ours = {"index|sqlite_autoindex_prefs_1|prefs||",
                                           fmt::format("table|prefs|prefs|CREATE TABLE {}|", kTable)};
    if (schema != ours) throw DatabaseError(file.string() + ": it is not a save of this game", true);
    return Contents::Ours;
}

DatabaseError HoldsNothing(const fs::path& file) {
    return DatabaseError(file.string() + ": it holds nothing", true);
}

void RequireOurs(Database& database, const fs::path& file) {
    if (Inspect(database, file) == Contents::Nothing) throw HoldsNothing(file);
}

/// Nothing, for a file that holds nothing.
std::optional<Preferences::Values> ReadSave(Database database, const fs::path& file) {
    database.Run("PRAGMA integrity_check(1)", {}, [&](Database::Row row) {
        if (row[0] != Preferences::Value("ok")) throw DatabaseError(file.string() + ": its pages do not add up", true);
    });
    if (Inspect(database, file) == Contents::Nothing) return std::nullopt;
    Preferences::Values values;
    database.Run("SELECT CAST(key AS TEXT), value FROM prefs", {}, [&](Database::Row row) {
        if (row[0] && row[1]) values.emplace(std::get<std::string>(*row[0]), *row[1]);
    });
    return values;
}

/// Moves the file and its journal to names that are free, and returns the file's new name, if it was there.
std::optional<fs::path> SetAside(const fs::path& file) {
    const auto isTaken = [](const fs::path& name) {
        return std::ranges::any_of(std::array{"", "-wal", "-shm"},
                                   [&](const char* part) { return IsThere(WithSuffix(name, part)); });
    };
    fs::path aside = WithSuffix(file, ".damaged");
    for (int number = 2; isTaken(aside); ++number) aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    // The file first: a journal left behind with no file is set aside by the next try, whereas a file left without
    // its journal would read as an older state.
    const bool isThere = IsThere(file);
    for (const char* part : {"", "-wal", "-shm"}) {
        if (IsThere(WithSuffix(file, part))) StoreDisk::Rename(WithSuffix(file, part), WithSuffix(aside, part));
    }
    return isThere ? std::optional(aside) : std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Lock(folder), m_Folder(folder), m_File(folder / "prefs.db"), m_GoodCopy(folder / "prefs.db.good") {}

PreferenceFile::~PreferenceFile() {
    if (m_Database) KeepGoodCopy();
}

Preferences::Values PreferenceFile::Load() {
    // A folder that can be listed but not searched hides whether there is a save: a new game would write over it
    // the moment the folder opened up.
    std::error_code unseen;
    const fs::file_type type = fs::symlink_status(m_File, unseen).type();
    if (type == fs::file_type::none) {
        throw StartupError(
            fmt::format("the saved progress cannot be read ({}: {})", m_File.string(), unseen.message()));
    }
    // A missing file beside a good copy was lost, or cut short by a recovery that was itself cut short.
    if (type == fs::file_type::not_found && !IsThere(m_GoodCopy)) {
        m_Standing = Standing::New;
        return {};
    }
    try {
        std::optional<Preferences::Values> values = ReadFile();
        if (!values && !IsThere(m_GoodCopy)) {
            // A player's very first start, cut short before it made its table, which is no damage to tell of.
            m_Standing = Standing::New;
            return {};
        }
        if (!values) throw HoldsNothing(m_File);
        KeepGoodCopy();
        return *values;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw StartupError(fmt::format("the saved progress cannot be read ({})", error.what()));
        return Recover(error);
    }
}

std::optional<Preferences::Values> PreferenceFile::ReadFile() const {
    RequireFile(m_File);
    try {
        return ReadSave(Database(m_File, Database::Access::Existing), m_File);
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) throw;
    }
    // A folder that cannot be written, which rules out the index that finds the newest pages in the journal.
    const fs::path journal = WithSuffix(m_File, "-wal");
    std::error_code absent;
    if (fs::file_size(journal, absent) > 0 && !absent) {
        throw DatabaseError(journal.string() +
                                " holds the latest writes, and cannot be read in a folder that cannot "
                                "be written",
                            false);
    }
    return ReadSave(Database(m_File, Database::Access::Frozen), m_File);
}

Preferences::Values PreferenceFile::Recover(const DatabaseError& damage) {
    std::optional<Preferences::Values> good;
    try {
        RequireFile(m_GoodCopy);
        good = ReadSave(Database(m_GoodCopy, Database::Access::Frozen), m_GoodCopy);
    } catch (const DatabaseError&) {
    }
    const auto report = [&](const std::optional<fs::path>& aside, std::string_view outcome) {
        const std::string kept = aside ? fmt::format(" It is kept as {};", aside->string()) : "";
        Log::Error("The saved progress is damaged ({}).{} {}.", damage.what(), kept, outcome);
    };

    // Kept with the replacement, so that a game ended before it could tell the player still does at the next start.
    const auto marked = [](Preferences::Values values, Preferences::Recovery recovery) {
        values.insert_or_assign(std::string(Preferences::kRecoveryKey), std::int64_t{static_cast<int>(recovery)});
        return values;
    };

    if (good) {
        good = marked(std::move(*good), Preferences::Recovery::Restored);
        try {
            report(Replace(*good), "the last good copy takes its place");
        } catch (const DatabaseError& failure) {
            m_Standing = Standing::Unrestored;
            report(std::nullopt,
                   fmt::format("the last good copy stands in, but cannot take its place ({})", failure.what()));
        }
        return *good;
    }

    Preferences::Values fresh = marked({}, Preferences::Recovery::Lost);
    try {
        // Unreadable as it is, it may still hold what someone could save.
        const std::optional<fs::path> goodAside = SetAside(m_GoodCopy);
        const std::optional<fs::path> aside = Replace(fresh);
        report(aside, goodAside ? fmt::format("its good copy is damaged too, and kept as {}, so the game starts afresh",
                                              goodAside->string())
                                : "there is no good copy, so the game starts afresh");
    } catch (const DatabaseError& failure) {
        m_Standing = Standing::Unrestored;
        report(std::nullopt,
               fmt::format("there is no good copy, and a fresh save cannot take its place ({})", failure.what()));
    }
    return fresh;
}

std::optional<fs::path> PreferenceFile::Replace(const Preferences::Values& values) {
    // Cut short anywhere, this leaves the damage or a whole replacement as prefs.db, and the good copy untouched.
    const fs::path draft = WithSuffix(m_File, ".restoring");
    Database whole(":memory:", Database::Access::ReadWrite);
    whole.Run(fmt::format("CREATE TABLE {}", kTable).c_str());
    whole.Run("BEGIN");
    for (const auto& [key, value] : values) whole.Run("INSERT INTO prefs VALUES (?, ?)", {key, value});
    whole.Run("COMMIT");
    StoreDisk::Remove(draft);
    StoreDisk::VacuumInto(whole, draft);
    StoreDisk::Sync(draft);
    std::optional<fs::path> aside = SetAside(m_File);
    StoreDisk::SyncFolder(m_Folder);
    StoreDisk::Rename(draft, m_File);
    StoreDisk::SyncFolder(m_Folder);
    return aside;
}

void PreferenceFile::Save(const Preferences::Values& values, const Preferences::Keys& keys) {
    try {
        Database& database = Writable();
        database.Run("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                database.Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {found->first, found->second});
            } else {
                database.Run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
        database.Run("COMMIT");
    } catch (const DatabaseError&) {
        // Closing rolls back, and the next try then sees the disk as it is by that time.
        m_Database.reset();
        throw;
    }
}

Database& PreferenceFile::Writable() {
    if (m_Database) return *m_Database;
    if (m_Standing == Standing::Unrestored) {
        throw DatabaseError(m_File.string() + ": it is damaged, and stays as it is until the next start", false);
    }
    const bool isNew = m_Standing == Standing::New;
    Database database(m_File, isNew ? Database::Access::ReadWrite : Database::Access::Existing);
    database.Run("PRAGMA synchronous = NORMAL");
    database.Run("PRAGMA journal_mode = WAL");
    if (isNew) database.Run(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
    RequireOurs(database, m_File);
    // Made once, it is progress: should it go missing, making it again would lose what it held.
    m_Standing = Standing::Existing;
    return m_Database.emplace(std::move(database));
}

void PreferenceFile::KeepGoodCopy() {
    const fs::path draft = WithSuffix(m_GoodCopy, ".new");
    try {
        Database& database = Writable();
        StoreDisk::Remove(draft);
        StoreDisk::VacuumInto(database, draft);
        StoreDisk::Sync(draft);
        StoreDisk::Rename(draft, m_GoodCopy);
        StoreDisk::SyncFolder(m_Folder);
    } catch (const DatabaseError&) {
        // The older copy stays, and a disk this unwell is reported by the first save.
        m_Database.reset();
    }
}

}  // namespace brindlemar
