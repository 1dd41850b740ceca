#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/Log.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreDisk.h"
#include "platform/store/StorePlace.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "support/HotJournal.h"
#include "support/JournalBytes.h"
#include "support/KilledInPlay.h"
#include "support/SavedValues.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::IsEmpty;

constexpr int kQuests = 200;

std::string Contents(const fs::path& file) {
    if (fs::is_directory(file)) return "a folder";
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

fs::path Truncate(const fs::path& folder) {
    const fs::path file = folder / "prefs.db";
    fs::resize_file(file, fs::file_size(file) / 2);
    return file;
}

fs::path MoveAside(const fs::path& folder) {
    fs::rename(folder / "prefs.db", folder / "prefs.db.damaged");
    return folder / "prefs.db.damaged";
}

/// Sound to SQLite, but a table without its key, which holds two values for one.
fs::path ReplaceWithAStranger(const fs::path& folder) {
    const fs::path file = folder / "prefs.db";
    fs::remove(file);
    Database stranger(file, Database::Access::ReadWrite);
    stranger.Run("CREATE TABLE prefs(key TEXT, value)");
    stranger.Run("INSERT INTO prefs VALUES ('coins', 1), ('coins', 2)");
    return file;
}

fs::path ReplaceWithAFolder(const fs::path& folder) {
    const fs::path file = folder / "prefs.db";
    fs::remove(file);
    fs::create_directory(file);
    return file;
}

/// Damage in the journal's first frame, which would have the saves after it skipped.
fs::path DamageTheJournal(const fs::path& folder) {
    const fs::path journal = KillAGameInPlay(folder);
    std::fstream(journal, std::ios::in | std::ios::out | std::ios::binary).seekp(32 + 24 + 100).put('!');
    return journal;
}

/// Half a page zeroed in the frame that commits 42 coins, as a write-back lost after a loss of power leaves it: the
/// save of 41 coins is newer than the good copy, and to be kept.
fs::path HoleTheJournal(const fs::path& folder) {
    const fs::path journal = KillAGameInPlay(folder);
    std::string log = Contents(journal);
    const std::size_t frameBytes = JournalBytes::kFrameHeaderBytes + JournalBytes::BigEndianAt(log, 8);
    std::vector<std::size_t> commits;
    for (std::size_t at = JournalBytes::kHeaderBytes; at + frameBytes <= log.size(); at += frameBytes) {
        if (JournalBytes::BigEndianAt(log, at + 4) != 0) commits.push_back(at);
    }
    Demand(commits.size() == 3, "the game in play left other saves");
    log.replace(commits[1] + frameBytes - 2048, 2048, 2048, '\0');
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << log;
    return journal;
}

fs::path ReplaceTheJournalWithAFolder(const fs::path& folder) {
    fs::create_directory(folder / "prefs.db-wal");
    return folder / "prefs.db-wal";
}

fs::path TruncateBehindAFolder(const fs::path& folder) {
    fs::create_directories(folder / "prefs.db.restoring" / "inside");
    return Truncate(folder);
}

constexpr std::string_view kNotADatabase = "not a database";

fs::path TruncateBoth(const fs::path& folder) {
    std::ofstream(folder / "prefs.db.good", std::ios::trunc) << kNotADatabase;
    return Truncate(folder);
}

/// The file alone still holds all the progress, from before the saves in the journal.
fs::path DamageTheJournalAndTheGoodCopy(const fs::path& folder) {
    const fs::path journal = DamageTheJournal(folder);
    std::ofstream(folder / "prefs.db.good", std::ios::trunc) << kNotADatabase;
    return journal;
}

/// What a recovery of both leaves when it is killed before its replacement is renamed in: no prefs.db, no good copy.
fs::path CutShortARecoveryOfBoth(const fs::path& folder) {
    TruncateBoth(folder);
    Demand(RunApart([&] {
               StoreDisk::Watch([](StoreDisk::Step step, const fs::path&, const fs::path& source) {
                   if (step == StoreDisk::Step::Rename && source.extension() == ".restoring") raise(SIGKILL);
               });
               const Preferences store(folder);
           }) == Fate::Killed,
           "the recovery was not killed");
    return folder / "prefs.db.damaged";
}

fs::path ReplaceTheGoodCopyWithAFolder(const fs::path& folder) {
    fs::remove(folder / "prefs.db.good");
    fs::create_directories(folder / "prefs.db.good" / "inside");
    return {};
}

/// Which SQLite would play into the save as it opened it.
fs::path LeaveAStrayJournal(const fs::path& folder) {
    const fs::path journal = folder / "prefs.db-journal";
    const std::string hot = HotJournalOfAnotherFile(folder);
    std::ofstream(journal, std::ios::binary) << hot;
    return journal;
}

fs::path LeaveAlone(const fs::path&) {
    return {};
}

constexpr const char* kElsewhere = "synced";

/// Moves the save and its good copy into a folder of their own, such as one that is synced, to which the data folder's
/// prefs.db links.
void KeepElsewhere(const fs::path& folder) {
    fs::create_directory(folder / kElsewhere);
    for (const char* name : {"prefs.db", "prefs.db.good"}) fs::rename(folder / name, folder / kElsewhere / name);
    fs::create_symlink(fs::path(kElsewhere) / "prefs.db", folder / "prefs.db");
}

fs::path TruncateElsewhere(const fs::path& folder) {
    KeepElsewhere(folder);
    return Truncate(folder / kElsewhere);
}

fs::path DamageTheJournalElsewhere(const fs::path& folder) {
    KeepElsewhere(folder);
    return DamageTheJournal(folder / kElsewhere);
}

/// What stands in the folder before the game starts: a save with progress and its good copy, and then this.
struct Damage {
    const char* name;
    /// Returns what the damage left, which must be kept.
    fs::path (*apply)(const fs::path& folder);
    /// Whether the good copy is damaged too, so that the game starts afresh, and says so.
    bool isProgressLost = false;
    /// Whether there is no sound good copy until the start has written one.
    bool isGoodCopyGone = false;
    /// Whether what SQLite reads beside the damage is newer than the good copy, which is behind until the start has
    /// written one.
    bool isGoodCopyBehind = false;
    /// Where the file that prefs.db links to lies, beside which the store keeps everything else.
    const char* saveFolder = "";
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {{"Truncated", Truncate},
                           {"Missing", MoveAside},
                           {"Stranger", ReplaceWithAStranger},
                           {"Folder", ReplaceWithAFolder},
                           {"DamagedJournal", DamageTheJournal},
                           {"HoleInTheJournal", HoleTheJournal, false, false, true},
                           {"JournalFolder", ReplaceTheJournalWithAFolder},
                           {"RestoringFolder", TruncateBehindAFolder},
                           {"BothDamaged", TruncateBoth, true},
                           {"JournalAndGoodCopyDamaged", DamageTheJournalAndTheGoodCopy, false, true},
                           {"RecoveryOfBothCutShort", CutShortARecoveryOfBoth, true},
                           {"GoodCopyFolder", ReplaceTheGoodCopyWithAFolder, false, true},
                           {"StrayJournal", LeaveAStrayJournal},
                           {"Sound", LeaveAlone},
                           {"TruncatedElsewhere", TruncateElsewhere, false, false, false, kElsewhere},
                           {"DamagedJournalElsewhere", DamageTheJournalElsewhere, false, false, false, kElsewhere}};

/// A start of the game that ends well: it loads, writes and leaves.
void Play(const fs::path& folder, int coins) {
    Preferences store(folder);
    EXPECT_EQ(store.GetInt("coins"), coins);
    store.SetInt("played", 1);
    store.Flush();
}

class SaveRecoveryTest : public testing::TestWithParam<Damage> {
protected:
    SaveRecoveryTest() {
        // What the store says of the damage is not the point here.
        Log::Redirect([](Log::Severity, std::string_view) {});
        {
            Preferences store(m_Start.Path());
            store.SetInt("coins", 40);
            store.SetFloat("volume", 0.5f);
            for (int quest = 0; quest < kQuests; ++quest) {
                store.SetString(fmt::format("quest-{}", quest), std::string(100, static_cast<char>('a' + quest % 26)));
            }
        }
        m_Progress = SavedValues(m_Start.Path() / "prefs.db.good");
        if (const fs::path damaged = GetParam().apply(m_Start.Path()); !damaged.empty()) m_Damaged = Contents(damaged);
        if (GetParam().isGoodCopyBehind) {
            m_Progress = ReadSave(m_Start.Path());
            EXPECT_NE(Coins(), 40) << "the case is not what it says";
        }
    }
    ~SaveRecoveryTest() override {
        StoreDisk::Watch({});
        Log::Redirect({});
    }

    void Reset() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) fs::remove_all(entry);
        fs::copy(m_Start.Path(), m_Folder.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }

    /// What the progress comes to after the start.
    int Coins() const {
        return GetParam().isProgressLost ? 0 : static_cast<int>(std::get<std::int64_t>(m_Progress.at("coins")));
    }

    /// The keys of the progress that `save` does not hold as they were.
    std::vector<std::string> Lost(const Preferences::Values& save) const {
        std::vector<std::string> lost;
        for (const auto& [key, value] : m_Progress) {
            if (const auto found = save.find(key); found == save.end() || found->second != value) lost.push_back(key);
        }
        return lost;
    }

    fs::path SaveFolder() const { return m_Folder.Path() / GetParam().saveFolder; }

    std::vector<std::string> ContentsSetAside() const {
        std::vector<std::string> aside;
        for (const fs::directory_entry& entry : fs::directory_iterator(SaveFolder())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.damaged") || name.starts_with("prefs.db-journal.damaged"))
                aside.push_back(Contents(entry));
        }
        return aside;
    }

    /// Whatever came before, the good copy is whole, and the next start and the one after hold all the progress. With
    /// both damaged, the next start tells that it is lost.
    void ExpectNothingLost() const {
        if (GetParam().isProgressLost) {
            EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::Lost);
            EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::Lost);
            EXPECT_THAT(ContentsSetAside(), Contains(*m_Damaged));
            return;
        }
        if (const fs::path goodCopy = SaveFolder() / "prefs.db.good";
            !GetParam().isGoodCopyBehind &&
            (!GetParam().isGoodCopyGone || (fs::is_regular_file(goodCopy) && Contents(goodCopy) != kNotADatabase))) {
            EXPECT_THAT(Lost(SavedValues(SaveFolder() / "prefs.db.good")), IsEmpty());
        }
        {
            const Preferences next(m_Folder.Path());
            EXPECT_EQ(next.GetInt("coins"), Coins());
            EXPECT_NE(next.GetRecovery(), Preferences::Recovery::Lost);
        }
        EXPECT_THAT(Lost(SavedValues(m_Folder.Path() / "prefs.db")), IsEmpty());
        EXPECT_THAT(Lost(SavedValues(SaveFolder() / "prefs.db.good")), IsEmpty());
        if (m_Damaged) {
            EXPECT_THAT(ContentsSetAside(), Contains(*m_Damaged));
        }
        EXPECT_THAT(JournalsApart(), IsEmpty());
    }

    /// Journals set aside without their file, which a reader could not tell apart from any other.
    std::vector<std::string> JournalsApart() const {
        std::vector<std::string> apart;
        for (const fs::directory_entry& entry : fs::directory_iterator(SaveFolder())) {
            const std::string name = entry.path().filename();
            if (!name.starts_with("prefs.db.damaged") || !(name.ends_with("-wal") || name.ends_with("-shm"))) continue;
            if (!fs::exists(fs::symlink_status(SaveFolder() / name.substr(0, name.size() - 4)))) {
                apart.push_back(name);
            }
        }
        return apart;
    }

    /// Plays a start through, and tells how many steps it took.
    int StepsOfAStart() const {
        Reset();
        int steps = 0;
        StoreDisk::Watch([&](StoreDisk::Step, const fs::path&, const fs::path&) { ++steps; });
        Play(m_Folder.Path(), Coins());
        StoreDisk::Watch({});
        return steps;
    }

    TemporaryFolder m_Start;
    TemporaryFolder m_Folder;
    Preferences::Values m_Progress;
    std::optional<std::string> m_Damaged;
};

INSTANTIATE_TEST_SUITE_P(Damages, SaveRecoveryTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

TEST_P(SaveRecoveryTest, AStartKilledAtAnyStepLosesNothing) {
    const int steps = StepsOfAStart();
    ExpectNothingLost();
    ASSERT_GT(steps, 0);
    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE(fmt::format("killed before step {} of {}", kill, steps));
        Reset();
        const Fate fate = RunApart([&] {
            int taken = 0;
            StoreDisk::Watch([&](StoreDisk::Step, const fs::path&, const fs::path&) {
                if (++taken == kill) raise(SIGKILL);
            });
            Play(m_Folder.Path(), Coins());
        });
        ASSERT_EQ(fate, Fate::Killed);
        ExpectNothingLost();
    }
}

TEST_P(SaveRecoveryTest, AStepThatFailsLosesNothing) {
    const int steps = StepsOfAStart();
    for (int failure = 1; failure <= steps; ++failure) {
        SCOPED_TRACE(fmt::format("step {} of {} failed", failure, steps));
        Reset();
        int taken = 0;
        StoreDisk::Watch([&](StoreDisk::Step, const fs::path& file, const fs::path&) {
            if (++taken == failure) throw DatabaseError(file.string() + ": the disk is full", false);
        });
        Play(m_Folder.Path(), Coins());
        StoreDisk::Watch({});
        ExpectNothingLost();
    }
}

/// Whether the rename puts a draft in place, rather than set something aside.
bool IsPutInPlace(const fs::path& draft, const fs::path& file) {
    const bool isDraft =
        draft.native().ends_with(StorePlace::kReplacementDraft) || draft.native().ends_with(StorePlace::kGoodCopyDraft);
    return isDraft && file.filename().native().find(".damaged") == std::string::npos;
}

TEST_P(SaveRecoveryTest, WhatAStepReliesOnIsOnTheDiskBeforeIt) {
    Reset();
    std::set<fs::path> unsynced;
    // A draft left by an earlier start, which may have been killed before it synced it, is synced by this one.
    std::set<fs::path> synced;
    bool hasUnsyncedRenames = false;
    std::vector<std::string> faults;
    StoreDisk::Watch([&](StoreDisk::Step step, const fs::path& file, const fs::path& source) {
        using enum StoreDisk::Step;
        switch (step) {
            case VacuumInto: unsynced.insert(file); break;
            case Checkpoint: break;
            case Sync:
                unsynced.erase(file);
                synced.insert(file);
                break;
            case SyncFolder: hasUnsyncedRenames = false; break;
            case Remove: break;
            case Rename:
                if (unsynced.contains(source) || (IsPutInPlace(source, file) && !synced.contains(source)))
                    faults.push_back(source.filename().string() + " moved unsynced");
                // Else a loss of power could keep the replacement and lose where the old file went.
                if (hasUnsyncedRenames && fs::exists(fs::symlink_status(file))) {
                    faults.push_back(file.filename().string() + " replaced with earlier renames unsynced");
                }
                hasUnsyncedRenames = true;
                break;
        }
    });
    Play(m_Folder.Path(), Coins());
    StoreDisk::Watch({});
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_FALSE(hasUnsyncedRenames);
}

}  // namespace
}  // namespace brindlemar
