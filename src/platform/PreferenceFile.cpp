#include "platform/PreferenceFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/StoreDisk.h"
#include "platform/StoreFiles.h"
#include "platform/WriteAheadLog.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;
using StoreFiles::IsThere;
using StoreFiles::SetAside;
using StoreFiles::WithSuffix;

constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value)";

/// Anything else could not be read, or would never answer. A file out of reach is no damage.
void RequireFile(const fs::path& file, fs::file_status (*statusOf)(const fs::path&, std::error_code&) = fs::status) {
    std::error_code ignored;
    if (!fs::is_regular_file(statusOf(file, ignored))) {
        throw DatabaseError(
            fmt::format("{}: {}", file.string(), IsThere(file) ? "it is not a file" : "it is not there"), true);
    }
    if (access(file.c_str(), R_OK) != 0)
        throw DatabaseError(fmt::format("{}: {}", file.string(), std::strerror(errno)), false);
}

/// What a file that SQLite reads well holds.
enum class Contents {
    /// Not even a table: a first start was cut short before it made one.
    Nothing,
    Ours,
};

/// Throws over a `prefs` that is not exactly ours, which writing to would do who knows what. What else the file holds
/// is left alone: what SQLite keeps of its own, such as an ANALYZE's figures, or a later version's tables.
Contents Inspect(Database& database, const fs::path& file) {
    bool isEmpty = true;
    std::vector<std::string> schema;
    database.Run(
        "SELECT type, name, tbl_name, sql, lower(name) = 'prefs' OR lower(tbl_name) = 'prefs' "
        "FROM sqlite_schema ORDER BY type, name",
        {}, [&](Database::Row row) {
            isEmpty = false;
            if (row[4] != Preferences::Value(std::int64_t{1})) return;
            std::string entry;
            for (const auto& cell : row.first(4)) {
                const auto* text = cell ? std::get_if<std::string>(&*cell) : nullptr;
                entry += (text ? *text : "") + "|";
            }
            schema.push_back(std::move(entry));
        });
    if (isEmpty) return Contents::Nothing;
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

/// The file that a recovery writes whole before it takes the damaged file's place.
fs::path DraftOf(const fs::path& file) {
    return WithSuffix(file, ".restoring");
}

/// What the file alone holds, read without so much as a lock file beside it; nothing, if it holds nothing.
std::optional<Preferences::Values> ReadFrozen(const fs::path& file) {
    RequireFile(file);
    return ReadSave(Database(file, Database::Access::Frozen), file);
}

/// What the file holds, without the saves in its journal, if it is sound alone.
std::optional<Preferences::Values> ReadWithoutJournal(const fs::path& file) {
    try {
        return ReadFrozen(file);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

/// What a whole replacement holds, with the recovery's news, which no first start could have written.
std::optional<Preferences::Values> ReadReplacement(const fs::path& draft) {
    std::optional<Preferences::Values> values = ReadWithoutJournal(draft);
    if (values && values->contains(Preferences::kRecoveryKey)) return values;
    return std::nullopt;
}

/// Throws `DatabaseError` over damage: what is not a file.
WriteAheadLog::Finding ExamineJournal(const fs::path& file) {
    for (const char* part : {"-wal", "-shm"}) {
        // SQLite will not open a journal through a link.
        if (IsThere(WithSuffix(file, part))) RequireFile(WithSuffix(file, part), fs::symlink_status);
    }
    const fs::path journal = WithSuffix(file, "-wal");
    if (!IsThere(journal)) return {WriteAheadLog::Contents::Nothing, ""};
    const fs::path index = WithSuffix(file, "-shm");
    return WriteAheadLog::Examine(journal, IsThere(index) ? index : fs::path());
}

/// What the file holds with the saves in its journal, read by SQLite as it will read them once the game writes.
std::optional<Preferences::Values> ReadWithJournal(const fs::path& file) {
    Database database(file, Database::Access::Sealed);
    // SQLite takes the save's size from the journal's last commit, unless the file's own header says it, and reads
    // the pages that neither file holds as empty. Each page of a sound save is in the one or the other, and checking
    // more would take memory and time by a size that only a damaged journal claims.
    std::int64_t pages = 0;
    std::int64_t pageBytes = 0;
    database.Run("SELECT page_count, page_size FROM pragma_page_count, pragma_page_size", {}, [&](Database::Row row) {
        pages = std::get<std::int64_t>(row[0].value());
        pageBytes = std::get<std::int64_t>(row[1].value());
    });
    const auto bytesOf = [](const fs::path& part) {
        std::error_code unread;
        const std::uintmax_t bytes = fs::file_size(part, unread);
        if (unread) throw DatabaseError(fmt::format("{} cannot be read: {}", part.string(), unread.message()), false);
        return bytes;
    };
    const fs::path journal = WithSuffix(file, "-wal");
    if (static_cast<std::uintmax_t>(pages) >
        (bytesOf(file) + bytesOf(journal)) / static_cast<std::uintmax_t>(pageBytes)) {
        throw DatabaseError(
            fmt::format("{}: with its saves, the save would have {} pages, more than the two files hold",
                        journal.string(), pages),
            true);
    }
    return ReadSave(std::move(database), file);
}

/// A save in memory that holds the values.
Database WholeOf(const Preferences::Values& values) {
    Database whole(":memory:", Database::Access::ReadWrite);
    whole.Run(fmt::format("CREATE TABLE {}", kTable).c_str());
    whole.Run("BEGIN");
    for (const auto& [key, value] : values) whole.Run("INSERT INTO prefs VALUES (?, ?)", {key, value});
    whole.Run("COMMIT");
    return whole;
}

/// A state that may take a damaged file's place, and what it is, in the player's words.
struct StandIn {
    Preferences::Values values;
    std::string_view what;
};

/// The newest state beside the damage that SQLite reads soundly and whole, if any: what it reads of the file with a
/// damaged journal, which stops at the damage and keeps every commit before it; or else the file alone, unless that is
/// what was found damaged.
std::optional<StandIn> ReadNewestSound(const fs::path& file) {
    std::optional<WriteAheadLog::Contents> journal;
    try {
        journal = ExamineJournal(file).contents;
    } catch (const DatabaseError&) {
        // What is no file is no journal that SQLite would read.
    }
    if (journal == WriteAheadLog::Contents::Damage) {
        try {
            if (std::optional<Preferences::Values> values = ReadWithJournal(file))
                return StandIn{std::move(*values), "the save as it was before the damage"};
        } catch (const DatabaseError&) {
            // Then the commits before the damage do not read soundly either.
        }
    }
    if (journal == WriteAheadLog::Contents::Nothing) return std::nullopt;
    if (std::optional<Preferences::Values> values = ReadWithoutJournal(file))
        return StandIn{std::move(*values), "the save as it stands without its journal"};
    return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Lock(folder), m_File(folder / "prefs.db"), m_GoodCopy(folder / "prefs.db.good") {}

PreferenceFile::~PreferenceFile() {
    if (m_Database || m_GoodCopyFault) KeepGoodCopy();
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
    try {
        // A missing file beside a good copy was lost, or cut short by a recovery that was itself cut short.
        if (type == fs::file_type::not_found && !IsThere(m_GoodCopy)) {
            if (!IsRecoveryUnderWay()) {
                m_Standing = Standing::New;
                return {};
            }
            if (std::optional<Preferences::Values> replacement = FinishRecovery()) {
                KeepMissingGoodCopy();
                return *replacement;
            }
            throw DatabaseError(m_File.string() + ": it is not there, and the recovery before left no whole save",
                                true);
        }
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
        Preferences::Values values = Recover(error);
        KeepMissingGoodCopy();
        return values;
    }
}

void PreferenceFile::KeepMissingGoodCopy() {
    // Else the progress would have none until the next save, which may never come.
    if (m_Standing != Standing::Unrestored && !IsThere(m_GoodCopy)) KeepGoodCopy();
}

bool PreferenceFile::IsRecoveryUnderWay() const {
    // Looked up rather than listed, which a folder may not allow.
    return std::ranges::any_of(
        std::array{DraftOf(m_File), WithSuffix(m_File, ".damaged"), WithSuffix(m_GoodCopy, ".damaged")}, IsThere);
}

std::optional<Preferences::Values> PreferenceFile::FinishRecovery() {
    const fs::path draft = DraftOf(m_File);
    std::optional<Preferences::Values> values = ReadReplacement(draft);
    if (!values) return std::nullopt;
    const std::string_view ended = "The saved progress was being recovered when the game ended";
    try {
        // Journals that outlived their file would otherwise be taken for the replacement's.
        StoreFiles::PutInPlace(draft, m_File, [&] { SetAside(m_File); });
        Log::Error("{}: {} takes the place of {}.", ended, draft.string(), m_File.string());
    } catch (const DatabaseError& failure) {
        m_Standing = Standing::Unrestored;
        Log::Error("{}: {} stands in, but cannot take the place of {} ({}).", ended, draft.string(), m_File.string(),
                   failure.what());
    }
    return values;
}

std::optional<Preferences::Values> PreferenceFile::ReadFile() const {
    RequireFile(m_File);
    // Read in a way that changes nothing, so that damage is set aside as it was found.
    const WriteAheadLog::Finding journal = ExamineJournal(m_File);
    if (journal.contents == WriteAheadLog::Contents::Damage) {
        throw DatabaseError(
            fmt::format("{}: the record of the latest saves is damaged {}, and the saves after it would be lost",
                        WithSuffix(m_File, "-wal").string(), journal.where),
            true);
    }
    if (journal.contents != WriteAheadLog::Contents::Writes)
        return ReadSave(Database(m_File, Database::Access::Frozen), m_File);
    // SQLite would drop the journal of a file without so much as a page.
    std::error_code unread;
    if (fs::file_size(m_File, unread) == 0) {
        throw DatabaseError(m_File.string() + ": it is empty, while its journal holds the latest saves", true);
    }
    return ReadWithJournal(m_File);
}

Preferences::Values PreferenceFile::Recover(const DatabaseError& damage) {
    const auto report = [&](const std::optional<fs::path>& aside, std::string_view outcome) {
        std::string told = aside ? fmt::format("It is kept as {}; {}", aside->string(), outcome) : std::string(outcome);
        told.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(told.front())));
        Log::Error("The saved progress is damaged ({}). {}.", damage.what(), told);
    };

    // Kept with the replacement, so that a game ended before it could tell the player still does at the next start.
    const auto marked = [](Preferences::Values values, Preferences::Recovery recovery) {
        values.insert_or_assign(std::string(Preferences::kRecoveryKey), std::int64_t{static_cast<int>(recovery)});
        return values;
    };

    std::optional<fs::path> aside;
    const auto restore = [&](StandIn standIn, std::string_view goodCopy) {
        Preferences::Values values = marked(std::move(standIn.values), Preferences::Recovery::Restored);
        try {
            Replace(values, aside);
            report(aside, fmt::format("{} takes its place{}", standIn.what, goodCopy));
        } catch (const DatabaseError& failure) {
            m_Standing = Standing::Unrestored;
            report(aside, fmt::format("{} stands in, but cannot take its place ({}){}", standIn.what, failure.what(),
                                      goodCopy));
        }
        return values;
    };

    // The newest state that reads soundly wins. The good copy is never newer than the file alone: the journal is folded
    // into the file before each copy is made.
    std::optional<StandIn> newest = ReadNewestSound(m_File);
    std::optional<Preferences::Values> good;
    bool isGoodCopyDamaged = false;
    try {
        good = ReadFrozen(m_GoodCopy);
    } catch (const DatabaseError& error) {
        // Out of reach is no damage: taking it for damage would start afresh over the progress it holds.
        if (!error.IsDamage() && !newest) {
            throw StartupError(
                fmt::format("the saved progress is damaged, and its good copy cannot be read ({})", error.what()));
        }
        isGoodCopyDamaged = error.IsDamage() && IsThere(m_GoodCopy);
    }
    if (newest) {
        // One out of reach is left as it is; a damaged one is set aside all the same, so that a sound copy is made in
        // its place at once.
        bool isGoodCopyReplaced = good || !IsThere(m_GoodCopy);
        std::string goodCopy;
        try {
            if (const std::optional<fs::path> goodAside = isGoodCopyDamaged ? SetAside(m_GoodCopy) : std::nullopt) {
                goodCopy = fmt::format("; its good copy is damaged too, and kept as {}", goodAside->string());
                isGoodCopyReplaced = true;
            }
        } catch (const DatabaseError& failure) {
            goodCopy = fmt::format("; its good copy is damaged too, and cannot be moved aside ({})", failure.what());
        }
        // First the good copy, which would stand in for less should the save be damaged again, or a kill leave the
        // damage aside without its replacement.
        try {
            Database whole = WholeOf(newest->values);
            if (isGoodCopyReplaced) StoreFiles::WriteWhole(whole, m_GoodCopy, WithSuffix(m_GoodCopy, ".new"), [] {});
        } catch (const DatabaseError& failure) {
            m_GoodCopyFault = failure.what();
        }
        return restore(std::move(*newest), goodCopy);
    }
    if (good) return restore({std::move(*good), "the last good copy"}, "");

    Preferences::Values values = marked({}, Preferences::Recovery::Lost);
    std::string goodCopy = "there is no good copy";
    try {
        // Unreadable as it is, it may still hold what someone could save.
        // One that a recovery cut short set aside already, which the next start should name all the same.
        if (const std::optional<fs::path> goodAside =
                IsThere(m_GoodCopy) ? SetAside(m_GoodCopy) : StoreFiles::LastSetAside(m_GoodCopy)) {
            goodCopy = fmt::format("its good copy is damaged too, and kept as {}", goodAside->string());
        }
    } catch (const DatabaseError& failure) {
        m_Standing = Standing::Unrestored;
        report(aside, fmt::format("its good copy is damaged too, and cannot be moved aside ({}), so both stay as they "
                                  "are, and a fresh save stands in without saving",
                                  failure.what()));
        return values;
    }
    try {
        Replace(values, aside);
        report(aside, fmt::format("{}, so the game starts afresh", goodCopy));
    } catch (const DatabaseError& failure) {
        m_Standing = Standing::Unrestored;
        report(aside, fmt::format("{}, and a fresh save cannot take its place ({})", goodCopy, failure.what()));
    }
    return values;
}

void PreferenceFile::Replace(const Preferences::Values& values, std::optional<fs::path>& aside) {
    Database whole = WholeOf(values);
    // Cut short anywhere, this leaves the damage or a whole replacement as prefs.db, and the good copy untouched.
    StoreFiles::WriteWhole(whole, m_File, DraftOf(m_File), [&] { aside = SetAside(m_File); });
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
    try {
        Database& database = Writable();
        // So that no copy is newer than the file alone, which is what a damaged journal may leave.
        StoreDisk::Checkpoint(database, m_File);
        StoreFiles::WriteWhole(database, m_GoodCopy, WithSuffix(m_GoodCopy, ".new"), [] {});
        m_GoodCopyFault.reset();
    } catch (const DatabaseError& failure) {
        // The older copy stays, and is tried again at the next start or exit.
        m_Database.reset();
        m_GoodCopyFault = failure.what();
    }
}

}  // namespace brindlemar
