#include "platform/PreferenceFile.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/StoreDisk.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

Preferences::Values ReadAll(const fs::path& file, Database::Access access) {
    Database database(file, access);
    database.Run("PRAGMA integrity_check(1)", {}, [&](Database::Row row) {
        if (row[0] != Preferences::Value("ok")) throw DatabaseError(file.string() + ": its pages do not add up", true);
    });
    Preferences::Values values;
    database.Run("SELECT CAST(key AS TEXT), value FROM prefs", {}, [&](Database::Row row) {
        if (row[0] && row[1]) values.emplace(std::get<std::string>(*row[0]), *row[1]);
    });
    return values;
}

/// Also from a folder that cannot be written.
Preferences::Values ReadAll(const fs::path& file) {
    try {
        return ReadAll(file, Database::Access::ReadWrite);
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) throw;
        return ReadAll(file, Database::Access::Frozen);
    }
}

/// Moves the file and its journal to a name that is free, and returns that name.
fs::path SetAside(const fs::path& file) {
    fs::path aside = WithSuffix(file, ".damaged");
    for (int number = 2; Exists(aside); ++number) aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    for (const char* part : {"", "-wal", "-shm"}) {
        try {
            if (Exists(WithSuffix(file, part))) StoreDisk::Rename(WithSuffix(file, part), WithSuffix(aside, part));
        } catch (const DatabaseError&) {
        }
    }
    return Exists(aside) ? aside : file;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Lock(folder), m_File(folder / "prefs.db"), m_GoodCopy(folder / "prefs.db.good") {}

PreferenceFile::~PreferenceFile() {
    if (m_Database) KeepGoodCopy();
}

Preferences::Values PreferenceFile::Load() {
    if (!Exists(m_File)) return {};
    try {
        Preferences::Values values = ReadAll(m_File);
        KeepGoodCopy();
        return values;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw StartupError(fmt::format("the saved progress cannot be read ({})", error.what()));
        return Recover(error);
    }
}

Preferences::Values PreferenceFile::Recover(const DatabaseError& damage) {
    const fs::path aside = SetAside(m_File);
    const auto report = [&](std::string_view outcome) {
        Log::Error("The saved progress is damaged ({}). It is kept as {}; {}.", damage.what(), aside.string(), outcome);
    };
    try {
        Preferences::Values values = ReadAll(m_GoodCopy, Database::Access::Frozen);
        try {
            StoreDisk::Copy(m_GoodCopy, m_File);
        } catch (const DatabaseError&) {
            m_NeedsEverything = true;
        }
        report("the last good copy takes its place");
        m_Recovery = Preferences::Recovery::Restored;
        return values;
    } catch (const DatabaseError&) {
        report("there is no good copy, so the game starts afresh");
        m_Recovery = Preferences::Recovery::Lost;
        return {};
    }
}

void PreferenceFile::Save(const Preferences::Values& values, const Preferences::Keys& keys) {
    try {
        Database& database = Writable();
        const auto write = [&](const Preferences::Values::value_type& entry) {
            database.Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {entry.first, entry.second});
        };
        database.Run("BEGIN IMMEDIATE");
        if (m_NeedsEverything) std::ranges::for_each(values, write);
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                write(*found);
            } else {
                database.Run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
        database.Run("COMMIT");
        m_NeedsEverything = false;
    } catch (const DatabaseError&) {
        // Closing rolls back, and the next try then sees the disk as it is by that time.
        m_Database.reset();
        throw;
    }
}

Database& PreferenceFile::Writable() {
    if (m_Database) return *m_Database;
    m_Database.emplace(m_File, Database::Access::ReadWrite);
    m_Database->Run("PRAGMA synchronous = NORMAL");
    m_Database->Run("PRAGMA journal_mode = WAL");
    m_Database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return *m_Database;
}

void PreferenceFile::KeepGoodCopy() {
    const fs::path draft = WithSuffix(m_GoodCopy, ".new");
    try {
        StoreDisk::Remove(draft);
        StoreDisk::VacuumInto(Writable(), draft);
        StoreDisk::Rename(draft, m_GoodCopy);
    } catch (const DatabaseError&) {
        // The older copy stays, and a disk this unwell is reported by the first save.
        m_Database.reset();
    }
}

}  // namespace brindlemar
