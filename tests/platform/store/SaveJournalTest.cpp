#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/store/Database.h"
#include "platform/store/PreferenceFile.h"
#include "playtest/soak/Process.h"
#include "support/JournalBytes.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

using JournalBytes::BigEndianAt;
using JournalBytes::Frames;
using JournalBytes::FramesOf;
using JournalBytes::kFrameHeaderBytes;
using JournalBytes::PutBigEndian;
using JournalBytes::Resummed;

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A save and its journal, as a game killed in play leaves them.
struct Pair {
    std::string file;
    std::string journal;

    void PutIn(const fs::path& folder) const {
        WriteWhole(folder / "prefs.db", file);
        WriteWhole(folder / "prefs.db-wal", journal);
    }
};

Preferences::Values Select(Database database) {
    Preferences::Values values;
    database.Run("SELECT key, value FROM prefs", {}, [&](Database::Row row) {
        if (row[0] && row[1]) values.emplace(std::get<std::string>(*row[0]), *row[1]);
    });
    return values;
}

/// What SQLite reads from a copy of the pair, opened as any program would open it: nothing, if it finds damage.
std::optional<Preferences::Values> ReadBySQLite(const Pair& pair) {
    const TemporaryFolder folder;
    pair.PutIn(folder.Path());
    try {
        Database database(folder.Path() / "prefs.db", Database::Access::ReadWrite);
        bool isSound = true;
        database.Run("PRAGMA integrity_check(1)", {},
                     [&](Database::Row row) { isSound = row[0] == Preferences::Value("ok"); });
        if (isSound) return Select(std::move(database));
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
    }
    return std::nullopt;
}

Preferences::Values WithoutJournal(const Pair& pair) {
    const TemporaryFolder folder;
    WriteWhole(folder.Path() / "prefs.db", pair.file);
    return Select(Database(folder.Path() / "prefs.db", Database::Access::Frozen));
}

/// What the game starts with over the pair, and what it logged.
std::pair<Preferences::Values, std::vector<std::string>> ReadByTheGame(const Pair& pair) {
    std::vector<std::string> messages;
    Log::Redirect([&](Log::Severity, std::string_view message) { messages.emplace_back(message); });
    const std::unique_ptr<void, void (*)(void*)> redirected(&messages, [](void*) { Log::Redirect({}); });
    const TemporaryFolder folder;
    pair.PutIn(folder.Path());
    Preferences::Values values = PreferenceFile(folder.Path()).Load();
    return {std::move(values), std::move(messages)};
}

std::string Differences(const Preferences::Values& found, const Preferences::Values& expected) {
    std::size_t missing = 0;
    std::size_t other = 0;
    for (const auto& [key, value] : expected) {
        const auto at = found.find(key);
        missing += at == found.end() ? 1 : 0;
        other += at != found.end() && at->second != value ? 1 : 0;
    }
    return fmt::format("{} keys where {} are expected: {} missing, {} with other values", found.size(), expected.size(),
                       missing, other);
}

/// Sets `count` keys, from the one numbered `first` on, to integers, reals and texts of one to two times `textBytes`.
void Put(Database& database, int first, int count, int textBytes) {
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + ?2 - 1) "
        "INSERT OR REPLACE INTO prefs SELECT 'key' || i, CASE i % 3 WHEN 0 THEN i * 7 WHEN 1 THEN i * 0.25 "
        "ELSE hex(randomblob(?3 / 2 + abs(random() % (?3 / 2 + 1)))) END FROM n",
        {std::int64_t{first}, std::int64_t{count}, std::int64_t{textBytes}});
}

struct Shape {
    const char* what;
    /// Whether the first saves are folded into the file before `write` begins.
    bool isFileFirst;
    /// Whether a commit that frees pages gives them back by truncating the file.
    bool truncates;
    /// Writes on the open save, some page-sized texts at a time, and leaves what the log then holds.
    std::function<void(Database& save, const fs::path& file, int text)> write;
};

const Shape kShapes[] = {
    {"a first save, all in the journal", false, false, [](Database&, const fs::path&, int) {}},
    {"several commits over older pages", true, false,
     [](Database& save, const fs::path&, int text) {
         for (int commit = 0; commit < 4; ++commit) Put(save, commit * 5, 3, text);
         save.Run("DELETE FROM prefs WHERE key = 'key7'");
     }},
    {"a shrinking commit by VACUUM", true, false,
     [](Database& save, const fs::path&, int text) {
         Put(save, 100, 30, text);
         save.Run("DELETE FROM prefs WHERE key > 'key105'");
         save.Run("VACUUM");
         Put(save, 1, 1, 16);
     }},
    {"deletes that truncate the file", true, true,
     [](Database& save, const fs::path&, int text) {
         Put(save, 100, 30, text);
         save.Run("DELETE FROM prefs WHERE key > 'key103'");
     }},
    {"a log wrapped after checkpoints", true, false,
     [](Database& save, const fs::path&, int text) {
         for (const char* checkpoint : {"PRAGMA wal_checkpoint(PASSIVE)", "PRAGMA wal_checkpoint(RESTART)"}) {
             Put(save, 0, 12, text);
             save.Run(checkpoint);
         }
         Put(save, 3, 2, text);
     }},
    {"a log wrapped by its own checkpoints", true, false,
     [](Database& save, const fs::path&, int text) {
         save.Run("PRAGMA wal_autocheckpoint = 6");
         for (int commit = 0; commit < 12; ++commit) Put(save, commit * 2, 3, text);
     }},
    {"a big transaction spilled before its commit", true, false,
     [](Database& save, const fs::path&, int text) {
         save.Run("PRAGMA cache_size = 2");
         save.Run("BEGIN");
         Put(save, 0, 40, text);
         save.Run("COMMIT");
         Put(save, 50, 2, text);
     }},
    {"a spilled transaction cut short", true, false,
     [](Database& save, const fs::path&, int text) {
         Put(save, 0, 4, text);
         save.Run("PRAGMA cache_size = 2");
         save.Run("BEGIN");
         Put(save, 50, 40, text);
     }},
    {"a spilled transaction cut short over a wrapped log", true, false,
     [](Database& save, const fs::path&, int text) {
         Put(save, 0, 12, text);
         save.Run("PRAGMA wal_checkpoint(PASSIVE)");
         save.Run("PRAGMA cache_size = 2");
         save.Run("BEGIN");
         Put(save, 50, 6, text);
     }},
    {"a log partly copied into the file", true, false,
     [](Database& save, const fs::path& file, int text) {
         Put(save, 0, 6, text);
         // A reader keeps the checkpoint from copying the commits after the one it reads.
         Database reader(file, Database::Access::Existing);
         reader.Run("BEGIN");
         reader.Run("SELECT count(*) FROM prefs");
         Put(save, 3, 6, text);
         save.Run("PRAGMA wal_checkpoint(PASSIVE)");
     }},
};

/// What SQLite leaves of a save of that shape.
Pair Made(const Shape& shape, int pageBytes) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
    Database save(file, Database::Access::ReadWrite);
    save.Run(fmt::format("PRAGMA page_size = {}", pageBytes).c_str());
    if (shape.truncates) save.Run("PRAGMA auto_vacuum = FULL");
    save.Run("PRAGMA journal_mode = WAL");
    save.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    Put(save, 0, 20, pageBytes);
    if (shape.isFileFirst) save.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    shape.write(save, file, pageBytes);
    return {ReadWhole(file), ReadWhole(folder.Path() / "prefs.db-wal")};
}

TEST(SaveJournalTest, TheGameReadsWhatSQLiteReadsFromJournalsOfEveryShape) {
    for (int pageBytes = 512; pageBytes <= 65536; pageBytes *= 2) {
        for (const Shape& shape : kShapes) {
            const Pair made = Made(shape, pageBytes);
            const std::optional<Preferences::Values> expected = ReadBySQLite(made);
            ASSERT_TRUE(expected) << shape.what;
            for (const bool isBigEndian : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, pages of {} bytes, {}-endian checksums", shape.what, pageBytes,
                                         isBigEndian ? "big" : "little"));
                const Pair pair{made.file, Resummed(made.journal, isBigEndian, [](std::string&, const Frames&) {})};
                // The case is what it says: SQLite reads the same from either byte order.
                ASSERT_EQ(ReadBySQLite(pair), expected);
                const auto [values, messages] = ReadByTheGame(pair);
                EXPECT_TRUE(values == *expected) << Differences(values, *expected);
                EXPECT_THAT(messages, testing::ElementsAre());
            }
        }
    }
}

TEST(SaveJournalTest, AJournalCutShortAnywhereIsReadAsSQLiteReadsIt) {
    for (const Shape* shape : {&kShapes[1], &kShapes[5], &kShapes[7]}) {
        const Pair made = Made(*shape, 1024);
        const Frames frames = FramesOf(made.journal);
        std::vector<std::size_t> cuts = {0, 10};
        for (std::size_t frame = 0; frames.At(frame) <= made.journal.size(); ++frame) {
            cuts.insert(cuts.end(), {frames.At(frame), frames.At(frame) + kFrameHeaderBytes + 300});
        }
        for (const std::size_t cut : cuts) {
            SCOPED_TRACE(fmt::format("{}, cut to {} of {} bytes", shape->what, cut, made.journal.size()));
            const Pair pair{made.file, made.journal.substr(0, cut)};
            const std::optional<Preferences::Values> expected = ReadBySQLite(pair);
            const auto [values, messages] = ReadByTheGame(pair);
            // A cut before frames that a checkpoint had already copied into the file leaves pages of two states, which
            // SQLite's own check may find, by the pages that the saves happen to take.
            if (!expected) {
                EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("The saved progress is damaged")));
                continue;
            }
            EXPECT_TRUE(values == *expected) << Differences(values, *expected);
            EXPECT_THAT(messages, testing::ElementsAre());
        }
    }
}

/// Every file in the folder, what it holds, and whose it is.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        files.emplace(entry.path().filename(), fmt::format("{} {} {:o} {}", status.st_uid, status.st_gid,
                                                           status.st_mode, ReadWhole(entry.path())));
    }
    return files;
}

TEST(SaveJournalTest, ReadingASaveWithItsJournalChangesNoFile) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.what);
        const Pair made = Made(shape, 4096);
        const TemporaryFolder folder;
        made.PutIn(folder.Path());
        // Unless the reading leaves it so, as SQLite would in a game run by the system's administrator.
        if (geteuid() == 0) {
            ASSERT_EQ(chown((folder.Path() / "prefs.db-wal").c_str(), 4321, 4321), 0);
        }
        const std::map<std::string, std::string> before = FilesIn(folder.Path());
        {
            Database sealed(folder.Path() / "prefs.db", Database::Access::Sealed);
            sealed.Run("PRAGMA integrity_check");
            EXPECT_EQ(Select(std::move(sealed)), ReadBySQLite(made));
        }
        EXPECT_TRUE(FilesIn(folder.Path()) == before);
    }
}

/// What a journal of several saves is, crafted in a way that SQLite alone would never write.
struct Crafted {
    Pair made = Made(kShapes[1], 4096);
    Frames frames = FramesOf(made.journal);

    Pair Edited(const std::function<void(std::string&, const Frames&)>& edit) const {
        return {made.file, Resummed(made.journal, false, edit)};
    }

    /// With a last commit that claims that the save has that many pages.
    Pair Claiming(std::uint32_t pages, bool isHeaderSizeStale = false) const {
        return {made.file, JournalBytes::Claiming(made.journal, pages, isHeaderSizeStale)};
    }

    std::uint32_t Pages() const { return BigEndianAt(made.journal, frames.At(frames.committed - 1) + 4); }
};

TEST(SaveJournalTest, AJournalThatAddsUpIsReadAsSQLiteReadsItAndOneThatWouldLoseCommitsIsDamage) {
    const Crafted crafted;
    ASSERT_GE(crafted.frames.committed, 4U);
    // Damage in the frame after the second commit, which SQLite drops with every commit after it.
    Pair damaged = crafted.made;
    std::size_t afterTwo = 0;
    for (int commits = 0; commits < 2; ++afterTwo) {
        commits += BigEndianAt(damaged.journal, crafted.frames.At(afterTwo) + 4) != 0 ? 1 : 0;
    }
    damaged.journal[crafted.frames.At(afterTwo) + 1000] ^= 1;
    enum class Verdict {
        AsSQLite,
        DamageToSQLiteToo,
        /// SQLite reads the saves before the damage, and drops the rest without a word.
        BeforeTheDamage,
        /// What SQLite reads with the journal is damage, but not the file alone.
        FileAlone,
    };
    const struct {
        const char* what;
        Pair pair;
        Verdict verdict;
    } cases[] = {
        // SQLite reads by the size in the file's header, which agrees with the pages that the saves reach, but would
        // fold the log into a file of the claimed size: what it reads is kept, as the save before the damage.
        {"a last commit claiming 3,000,000,000 pages", crafted.Claiming(3'000'000'000U), Verdict::BeforeTheDamage},
        {"a last commit claiming 250,000 pages", crafted.Claiming(250'000), Verdict::BeforeTheDamage},
        {"a last commit claiming a page more than it has", crafted.Claiming(crafted.Pages() + 1), Verdict::AsSQLite},
        {"a last commit claiming a page less than it has", crafted.Claiming(crafted.Pages() - 1),
         Verdict::DamageToSQLiteToo},
        // SQLite's own check would take memory by the claim, an eighth of a byte a page.
        {"a claim of 3,000,000,000 pages and a stale header", crafted.Claiming(3'000'000'000U, true),
         Verdict::FileAlone},
        {"a claim of 250,000 pages and a stale header", crafted.Claiming(250'000, true), Verdict::DamageToSQLiteToo},
        {"a claim of a page more and a stale header", crafted.Claiming(crafted.Pages() + 1, true),
         Verdict::DamageToSQLiteToo},
        {"damage in a committed frame", damaged, Verdict::BeforeTheDamage},
        // What a checkpoint leaves when it is cut short once it has written the header of the next round of the log.
        {"the salts of a later round over the frames of this one",
         crafted.Edited([](std::string& log, const Frames&) { PutBigEndian(log, 16, BigEndianAt(log, 16) + 1); }),
         Verdict::AsSQLite},
    };
    for (const auto& [what, pair, verdict] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Preferences::Values> bySQLite =
            verdict == Verdict::FileAlone ? std::nullopt : ReadBySQLite(pair);
        ASSERT_EQ(bySQLite.has_value(), verdict == Verdict::AsSQLite || verdict == Verdict::BeforeTheDamage);
        const auto [values, messages] = ReadByTheGame(pair);
        if (verdict == Verdict::AsSQLite) {
            EXPECT_TRUE(values == *bySQLite) << Differences(values, *bySQLite);
            EXPECT_THAT(messages, testing::ElementsAre());
        } else {
            Preferences::Values expected = verdict == Verdict::BeforeTheDamage ? *bySQLite : WithoutJournal(pair);
            // The case is what it says: the saves before the damage are more than the file alone holds.
            ASSERT_TRUE(verdict != Verdict::BeforeTheDamage || *bySQLite != WithoutJournal(pair));
            expected.emplace(Preferences::kRecoveryKey, std::int64_t{1});
            EXPECT_TRUE(values == expected) << Differences(values, expected);
            EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("The saved progress is damaged")));
        }
    }
}

/// Twelve commits of a coin count and a step, left in the journal, or copied into the file too by a checkpoint, and
/// the files as a kill then leaves them, SQLite's index among them.
std::map<std::string, std::string> CommittedTwelve(bool isCheckpointed) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
    Database save(file, Database::Access::ReadWrite);
    save.Run("PRAGMA page_size = 1024");
    save.Run("PRAGMA journal_mode = WAL");
    save.Run("PRAGMA wal_autocheckpoint = 0");
    save.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    save.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    for (std::int64_t commit = 0; commit < 12; ++commit) {
        save.Run("BEGIN");
        save.Run("INSERT OR REPLACE INTO prefs VALUES ('coins', ?)", {1000 + commit});
        save.Run("INSERT OR REPLACE INTO prefs VALUES ('step', ?)", {commit});
        save.Run("COMMIT");
    }
    if (isCheckpointed) save.Run("PRAGMA wal_checkpoint(PASSIVE)");
    std::map<std::string, std::string> files;
    for (const char* part : {"", "-wal", "-shm"}) files.emplace(part, ReadWhole(file.string() + part));
    return files;
}

TEST(SaveJournalTest, ADamagedJournalWhoseCommitsAFileAlreadyHoldsGivesWayToTheFile) {
    const struct {
        const char* what;
        bool isCheckpointed;
        bool keepsIndex;
        /// Whether the file alone stands in, rather than what SQLite reads before the damage.
        bool isFileAlone;
    } cases[] = {
        {"copied into the file, with the index", true, true, true},
        // Without the index nothing tells how far the file reaches.
        {"copied into the file, without the index", true, false, false},
        {"only in the journal, with the index", false, true, false},
    };
    for (const auto& [what, isCheckpointed, keepsIndex, isFileAlone] : cases) {
        SCOPED_TRACE(what);
        std::map<std::string, std::string> files = CommittedTwelve(isCheckpointed);
        if (!keepsIndex) files.erase("-shm");
        // The latter half of the third frame's page zeroed, where its rows lie, as a write lost in a power cut leaves
        // it.
        std::string& journal = files.at("-wal");
        const std::size_t third = FramesOf(journal).At(2) + kFrameHeaderBytes;
        journal.replace(third + 512, 512, 512, '\0');
        const Pair pair{files.at(""), journal};
        const std::optional<Preferences::Values> bySQLite = ReadBySQLite(pair);
        const Preferences::Values fileAlone = WithoutJournal(pair);
        ASSERT_TRUE(bySQLite);
        // The case is what it says: with the journal SQLite reads an older state than the file alone, or a newer one.
        const auto step = fileAlone.find("step");
        ASSERT_EQ(step != fileAlone.end() && step->second == Preferences::Value(std::int64_t{11}), isCheckpointed);
        ASSERT_NE(*bySQLite, fileAlone);

        std::vector<std::string> messages;
        Log::Redirect([&](Log::Severity, std::string_view message) { messages.emplace_back(message); });
        const std::unique_ptr<void, void (*)(void*)> redirected(&messages, [](void*) { Log::Redirect({}); });
        const TemporaryFolder folder;
        for (const auto& [part, bytes] : files) WriteWhole((folder.Path() / "prefs.db").string() + part, bytes);
        const Preferences::Values values = PreferenceFile(folder.Path()).Load();
        Preferences::Values expected = isFileAlone ? fileAlone : *bySQLite;
        expected.emplace(Preferences::kRecoveryKey, std::int64_t{1});
        EXPECT_TRUE(values == expected) << Differences(values, expected);
        EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("The saved progress is damaged")));
        // The damaged journal is set aside as it was.
        std::vector<std::string> asideJournals;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.damaged") && name.ends_with("-wal"))
                asideJournals.push_back(ReadWhole(entry));
        }
        EXPECT_THAT(asideJournals, testing::ElementsAre(journal));
    }
}

/// How much memory the process has mapped.
rlim_t MappedBytes() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST(SaveJournalTest, ASizeThatAJournalClaimsTakesNoMemory) {
    const Crafted crafted;
    for (const bool isHeaderSizeStale : {false, true}) {
        for (const std::uint32_t pages : {3'000'000'000U, 250'000U}) {
            SCOPED_TRACE(fmt::format("{} pages claimed, {}", pages, isHeaderSizeStale ? "a stale header" : ""));
            const Pair pair = crafted.Claiming(pages, isHeaderSizeStale);
            EXPECT_EQ(RunApart([&] {
                          // Some 2 MB of the files' pages are kept at hand, whatever their size.
                          const rlim_t limit = MappedBytes() + 32 * 1024 * 1024;
                          const rlimit bound{limit, limit};
                          setrlimit(RLIMIT_AS, &bound);
                          ReadByTheGame(pair);
                      }),
                      Fate::Finished);
        }
    }
}

}  // namespace
}  // namespace brindlemar
