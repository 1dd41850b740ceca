#include "platform/store/PreferenceFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/ranges.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Presence.h"
#include "platform/StartupError.h"
#include "platform/store/StoreDisk.h"
#include "platform/store/StoreFiles.h"
#include "platform/store/WriteAheadLog.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;
using StoreFiles::IsThere;
using StoreFiles::SetAside;
using StoreFiles::WithSuffix;

constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value)";
/// How often a start looks again at a save that another game, taking it over, moves as it looks.
constexpr int kMostLooks = 8;

/// Why `file` cannot be read, and what the player may do about it: where it `isUnseen`, a folder on the way to it is
/// at fault, rather than the file.
std::string Unreadable(const fs::path& file, int reason, bool isUnseen = false) {
    std::string told = fmt::format("{}: {}", file.string(), std::strerror(reason));
    if (reason == EACCES || reason == EPERM) {
        told += fmt::format("; let this account {} again, as its owner or the system's administrator can",
                            isUnseen ? "into the folders on the way to it" : "read it");
    }
    return told;
}

/// Anything else could not be read, or would never answer. A file out of reach is no damage. A link is followed
/// where `isLinkFollowed`: SQLite will not open a journal through one.
void RequireFile(const fs::path& file, bool isLinkFollowed = true) {
    const Presence there = Presence::Of(file);
    const Presence::Kind kind = isLinkFollowed ? there.end : there.kind;
    if (kind == Presence::Kind::Unreachable) throw DatabaseError(Unreadable(file, there.reason, true), false);
    if (kind != Presence::Kind::File) {
        throw DatabaseError(
            fmt::format("{}: {}", file.string(), there.IsThere() ? "it is not a file" : "it is not there"), true);
    }
    if (access(file.c_str(), R_OK) != 0) throw DatabaseError(Unreadable(file, errno), false);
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
    std::vector<std::string> triggers;
    database.Run(
        "SELECT type, name, tbl_name, sql, lower(name) = 'prefs' OR lower(tbl_name) = 'prefs' "
        "FROM sqlite_schema ORDER BY type, name",
        {}, [&](Database::Row row) {
            isEmpty = false;
            if (row[4] != Preferences::Value(std::int64_t{1})) return;
            // An index that another program made changes nothing of what the table holds, and SQLite keeps it.
            if (row[0] == Preferences::Value("index") && row[3]) return;
            if (row[0] == Preferences::Value("trigger")) {
                triggers.push_back(std::get<std::string>(*row[1]));
                return;
            }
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
    // A sound save all the same: what is wrong is what another program added, which the player can take out.
    if (!triggers.empty()) {
        throw DatabaseError(fmt::format("{}: another program has added {} to it, which would change what the game "
                                        "saves; take {} out of the file, and the game plays on",
                                        file.string(), fmt::join(triggers, ", "), triggers.size() == 1 ? "it" : "them"),
                            false);
    }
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
    return WithSuffix(file, StorePlace::kReplacementDraft);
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
        if (IsThere(WithSuffix(file, part))) RequireFile(WithSuffix(file, part), false);
    }
    const fs::path journal = WithSuffix(file, "-wal");
    if (!IsThere(journal)) return {WriteAheadLog::Contents::Nothing, ""};
    const fs::path index = WithSuffix(file, "-shm");
    WriteAheadLog::Finding finding = WriteAheadLog::Examine(journal, IsThere(index) ? index : fs::path());
    // SQLite reads such a pair by the size in the file's header, but would fold the log into a file of the claimed
    // size.
    std::error_code unread;
    if (finding.contents == WriteAheadLog::Contents::Writes &&
        finding.committedBytes > fs::file_size(file, unread) + fs::file_size(journal, unread) && !unread) {
        return {WriteAheadLog::Contents::Damage, "in the size that its last save claims"};
    }
    return finding;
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

/// A rollback journal that SQLite would play into the save as it opened it, beside a save that keeps its saves in a
/// write-ahead log, and so never has one: left by a copy, or by another file.
std::optional<fs::path> StrayJournal(const fs::path& file) {
    const fs::path journal = WithSuffix(file, "-journal");
    std::error_code unread;
    if (Presence::Of(journal).kind != Presence::Kind::File || fs::file_size(journal, unread) == 0 || unread)
        return std::nullopt;
    // The versions that SQLite reads and writes the file with, both 2 for a write-ahead log.
    std::array<char, 2> versions{};
    std::ifstream save(file, std::ios::binary);
    if (!save.seekg(18).read(versions.data(), versions.size()) || versions != std::array<char, 2>{2, 2})
        return std::nullopt;
    return journal;
}

/// The first of the save's files that this account may not write, as after they were copied back by another, in a
/// folder where they could be moved aside.
std::optional<fs::path> Unwritable(const fs::path& file) {
    if (access(file.parent_path().c_str(), W_OK | X_OK) != 0) return std::nullopt;
    for (const char* part : {"", "-wal", "-shm"}) {
        const fs::path name = WithSuffix(file, part);
        if (Presence::Of(name).kind == Presence::Kind::File && access(name.c_str(), W_OK) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            return name;
        }
    }
    return std::nullopt;
}

/// A save in memory that holds the values.
Database WholeOf(const Preferences::Values& values) {
    Database whole = Database::InMemory();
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
/// damaged journal, which stops at the damage and keeps every commit before it, unless a checkpoint had already copied
/// all of those into the file; or else the file alone, unless that is what was found damaged.
std::optional<StandIn> ReadNewestSound(const fs::path& file) {
    std::optional<WriteAheadLog::Contents> journal;
    bool isFileNewer = false;
    try {
        const WriteAheadLog::Finding finding = ExamineJournal(file);
        journal = finding.contents;
        // A checkpoint that had copied every frame read before the damage left the file alone the newer; where it had
        // copied none, the file alone is what SQLite reads, and is told as that.
        isFileNewer = finding.copiedFrames > 0U && *finding.copiedFrames >= finding.readFrames;
    } catch (const DatabaseError&) {
        // What is no file is no journal that SQLite would read.
    }
    if (journal == WriteAheadLog::Contents::Damage && isFileNewer) {
        if (std::optional<Preferences::Values> values = ReadWithoutJournal(file))
            return StandIn{std::move(*values), "the save as it stands without its journal"};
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

/// Why the game could not write `file`, or where it is empty, `folder`, and what the player may do about it: restarting
/// alone changes nothing.
std::string WhyOnlyRead(const fs::path& folder, const fs::path& file) {
    const bool isFolderWritable = access(folder.c_str(), W_OK | X_OK) == 0;
    if (!isFolderWritable && errno == EROFS) {
        return fmt::format("{} is on a disk that can only be read; make it writable, then start the game again",
                           folder.string());
    }
    if (isFolderWritable && !file.empty() && access(file.c_str(), W_OK) != 0) {
        return "this account could not write it when the game started; let it, as the file's owner or the system's "
               "administrator can, then start the game again";
    }
    return fmt::format(
        "this account could not write the folder {} when the game started; let it, as the folder's "
        "owner or the system's administrator can, then start the game again",
        folder.string());
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder) : PreferenceFile(StorePlace::Find(folder)) {}

PreferenceFile::PreferenceFile(const StorePlace& place)
    : m_Lock(place.folder),
      m_Folder(place.folder),
      m_File(place.file),
      m_GoodCopy(WithSuffix(place.file, StorePlace::kGoodCopy)) {}

PreferenceFile::~PreferenceFile() {
    // A game that only reads writes nothing, the good copy included: it has said so since the start.
    if ((!m_Database && !m_GoodCopyFault) || !CanSave()) return;
    KeepGoodCopy();
    if (m_GoodCopyFault) {
        Log::Error(
            "The copy that stands in should the save be damaged could not be brought up to date as the game "
            "closed ({}). The save itself is whole, and the game will try again when it next starts.",
            *m_GoodCopyFault);
    }
}

Preferences::Values PreferenceFile::Load() {
    // A folder that can be listed but not searched hides whether there is a save: a new game would write over it
    // the moment the folder opened up.
    Presence there = Presence::Of(m_File);
    if (!there.IsThere() && there.kind != Presence::Kind::Nothing) {
        throw StartupError(
            fmt::format("the saved progress cannot be read ({})", Unreadable(m_File, there.reason, true)));
    }
    // A save gone between the look and the lock was set aside by a game that is putting a copy of its own in its
    // place, which it holds already: looked at again, that copy or the file it became keeps this game off.
    for (int look = 0; there.kind == Presence::Kind::File && !LockSave(m_File) && look < kMostLooks; ++look) {
        there = Presence::Of(m_File);
    }
    const bool isMissing = there.kind == Presence::Kind::Nothing;
    const std::optional<fs::path> unwritable = m_Lock.IsHeld() ? Unwritable(m_File) : std::nullopt;
    if (const std::optional<fs::path> stray = StrayJournal(m_File)) SetAsideStrayJournal(*stray);
    try {
        if (m_Lock.IsHeld()) StoreFiles::ClearJournalName(m_File);
        if (m_Lock.IsHeld()) AdoptGoodCopyBesideLink();
        // A missing file was cut short by a recovery that was itself cut short, or else lost. Beside a good copy,
        // only a whole copy of a save that could not be written is newer.
        if (isMissing) {
            if (std::optional<Preferences::Values> replacement = FinishRecovery(IsThere(m_GoodCopy))) {
                KeepMissingGoodCopy();
                return *replacement;
            }
            // Put in place, as this game looked, by one that took the save over, and holds it.
            if (Presence::Of(m_File).kind == Presence::Kind::File && m_Looks++ < kMostLooks) return Load();
        }
        if (isMissing && !IsThere(m_GoodCopy)) {
            if (IsRecoveryUnderWay()) {
                throw DatabaseError(m_File.string() + ": it is not there, and the recovery before left no whole save",
                                    true);
            }
            m_Standing = Standing::New;
            // Made at once, for a second game to find held.
            LockSave(m_File, true);
            return {};
        }
        std::optional<Preferences::Values> values = ReadFile();
        if (!values && !IsThere(m_GoodCopy)) {
            // A player's very first start, cut short before it made its table, which is no damage to tell of.
            m_Standing = Standing::New;
            if (unwritable) TakeOver({}, *unwritable);
            return {};
        }
        if (!values) throw HoldsNothing(m_File);
        if (unwritable) TakeOver(*values, *unwritable);
        KeepGoodCopy();
        return *values;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw StartupError(fmt::format("the saved progress cannot be read ({})", error.what()));
        Preferences::Values values = Recover(error);
        KeepMissingGoodCopy();
        return values;
    }
}

void PreferenceFile::SetAsideStrayJournal(const fs::path& journal) {
    // Where nothing can be written, the file alone is read as it stands; with its write-ahead log, SQLite would have
    // to play the journal in first.
    if (!m_Lock.IsHeld()) {
        if (!IsThere(WithSuffix(m_File, "-wal"))) return;
        throw StartupError(
            fmt::format("the saved progress cannot be read: {} belongs to no save of this game, and "
                        "cannot be moved aside in a folder that cannot be written; move it out of the "
                        "folder",
                        journal.string()));
    }
    const std::string_view stray = "belongs to no save of this game, and would have been played into the save";
    try {
        const std::optional<fs::path> aside = SetAside(journal);
        Log::Error("{} {}. It is kept as {}.", journal.string(), stray, aside.value_or(journal).string());
    } catch (const DatabaseError& failure) {
        const std::string told =
            fmt::format("{} {}, and cannot be moved aside ({})", journal.string(), stray, failure.what());
        if (IsThere(WithSuffix(m_File, "-wal")))
            throw StartupError(fmt::format("the saved progress cannot be read: {}; move it out of the folder", told));
        // The file alone is read as it stands, and nothing is written until the next start.
        Log::Error("{}. The save is read as it stands, and kept as it is until the game starts again.", told);
        m_StrayJournal = journal;
    }
}

void PreferenceFile::AdoptGoodCopyBesideLink() {
    const fs::path beside = m_Folder / WithSuffix("prefs.db", StorePlace::kGoodCopy);
    if (m_File.parent_path() == m_Folder || IsThere(m_GoodCopy) || Presence::Of(beside).kind != Presence::Kind::File)
        return;
    try {
        StoreFiles::MoveWhole(beside, m_GoodCopy, WithSuffix(m_File, StorePlace::kGoodCopyDraft));
        Log::Info("The good copy of {} is now kept beside it, as {}.", m_File.string(), m_GoodCopy.string());
    } catch (const DatabaseError& failure) {
        Log::Error("The good copy of {} could not be moved beside it ({}), and stays as {}.", m_File.string(),
                   failure.what(), beside.string());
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

std::optional<Preferences::Values> PreferenceFile::FinishRecovery(bool isLosslessOnly) {
    const fs::path draft = DraftOf(m_File);
    std::optional<Preferences::Values> values = ReadReplacement(draft);
    const Preferences::Value lossless = std::int64_t{static_cast<int>(Preferences::Recovery::None)};
    if (!values || (isLosslessOnly && values->find(Preferences::kRecoveryKey)->second != lossless)) return std::nullopt;
    const bool isCopy = values->find(Preferences::kRecoveryKey)->second == lossless;
    const std::string_view ended = isCopy ? "A copy of the save that this account can write was being made when the "
                                            "game ended"
                                          : "The saved progress was being recovered when the game ended";
    try {
        // The start that wrote it may have been killed before it reached the disk.
        StoreDisk::Sync(draft);
        // Journals that outlived their file would otherwise be taken for the replacement's.
        StoreFiles::PutInPlace(draft, m_File, [&] {
            LockSave(draft);
            SetAside(m_File);
        });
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
            if (isGoodCopyReplaced)
                StoreFiles::WriteWhole(whole, m_GoodCopy, WithSuffix(m_File, StorePlace::kGoodCopyDraft), [] {});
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
    StoreFiles::WriteWhole(whole, m_File, DraftOf(m_File), [&] {
        LockSave(DraftOf(m_File));
        aside = SetAside(m_File);
    });
}

void PreferenceFile::TakeOver(const Preferences::Values& values, const fs::path& unwritable) {
    std::optional<fs::path> aside;
    try {
        // Marked as a replacement, which a start after a kill finishes, with nothing to tell the player.
        Preferences::Values marked = values;
        marked.insert_or_assign(std::string(Preferences::kRecoveryKey),
                                std::int64_t{static_cast<int>(Preferences::Recovery::None)});
        Replace(marked, aside);
    } catch (const DatabaseError& failure) {
        throw StartupError(fmt::format(
            "the saved progress cannot be written: {} cannot be written by this account, nor moved aside ({}); make it "
            "this account's again, or move it out of the folder",
            unwritable.string(), failure.what()));
    }
    try {
        Writable().Run("DELETE FROM prefs WHERE key = ?", {std::string(Preferences::kRecoveryKey)});
    } catch (const DatabaseError&) {
        // Left, it tells of nothing all the same.
    }
    Log::Error(
        "{} could not be written by this account. The save is kept as {}, and a copy of the same progress takes "
        "its place.",
        unwritable.string(), aside.value_or(m_File).string());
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

bool PreferenceFile::LockSave(const fs::path& file, bool isMade) {
    // A game that could not keep others out of the folder only reads, and keeps no one else from writing.
    return !m_Lock.IsHeld() || m_SaveLock.Take(file, isMade);
}

Database& PreferenceFile::Writable() {
    if (m_Database) return *m_Database;
    if (!m_SaveLock.IsHeld()) {
        throw DatabaseError(fmt::format("{}: the game only reads it, as {}", m_File.string(),
                                        WhyOnlyRead(m_Lock.IsHeld() ? m_File.parent_path() : m_Folder,
                                                    m_Lock.IsHeld() ? m_File : fs::path())),
                            false, true);
    }
    if (m_StrayJournal) {
        throw DatabaseError(m_StrayJournal->string() +
                                ": it belongs to no save of this game, and stands beside the save until the next start",
                            false, true);
    }
    if (m_Standing == Standing::Unrestored) {
        throw DatabaseError(m_File.string() + ": it is damaged, and stays as it is until the next start", false, true);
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
        StoreFiles::WriteWhole(database, m_GoodCopy, WithSuffix(m_File, StorePlace::kGoodCopyDraft), [] {});
        m_GoodCopyFault.reset();
    } catch (const DatabaseError& failure) {
        // The older copy stays, and is tried again at the next start or exit.
        m_Database.reset();
        m_GoodCopyFault = failure.what();
    }
}

}  // namespace brindlemar
