/*
 * Starts the save store on a temporary folder, often one that was damaged, cut short or closed off
 * in a chosen way, and checks which values it shows, what it reports and which files it leaves.
 * The fixture makes the starting states: SaveProgress leaves a save and its good copy at 40 coins,
 * and KillInPlay adds a journal with 41, 42 and 43. Kills happen in a separate process through
 * RunApart, so the files stay as an abrupt end leaves them while the test goes on. Log messages
 * land in a list that many tests clear just before the start they examine.
 */
#include <csignal>
#include <cstring>
#include <fstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "platform/StoreDisk.h"
#include "playtest/soak/Process.h"
#include "support/AsAPlayer.h"
#include "support/SavedValues.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

/// What a save holds after a restore of which the player has not been told yet.
const auto kUntoldRestore = Pair(Preferences::kRecoveryKey, Preferences::Value(1));

// SQLite's journal in WAL mode is a header of 32 bytes followed by frames, each a header of 24
// bytes and one page, here of 4096. Frame n, counted from 0, starts at 32 + n * 4120, and the
// offsets in the tests below are worked out this way.
constexpr std::size_t kFrameBytes = 24 + 4096;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Log::Redirect([this](Log::Severity, std::string_view message) { m_Messages.emplace_back(message); });
    }
    // The callback writes into this fixture, so it has to be taken back before the list is gone.
    ~PreferencesTest() override { Log::Redirect({}); }

    // A connection of the test's own beside any open store, so it sees what has been committed and
    // nothing that a store still holds in memory. It makes the file where there is none.
    Database OpenFile() const { return Database(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite); }

    std::vector<std::string> KeysOnDisk() const {
        std::vector<std::string> keys;
        OpenFile().Run("SELECT key FROM prefs ORDER BY key", {},
                       [&](Database::Row row) { keys.push_back(std::get<std::string>(*row[0])); });
        return keys;
    }

    /// Leaves a save with progress, and its good copy, as a clean exit does.
    void SaveProgress() const {
        Preferences store(m_Folder.Path());
        store.SetInt("coins", 40);
    }

    // Read from the file directly, since starting a store could bring the good copy up to date and
    // hide what was there.
    Preferences::Values GoodCopy() const { return SavedValues(m_Folder.Path() / "prefs.db.good"); }

    void Empty() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) fs::remove_all(entry);
    }

    /// Leaves a journal of three saves, of 41, 42 and 43 coins, beyond the good copy of 40, as a game killed in play
    /// does.
    void KillInPlay() const {
        SaveProgress();
        EXPECT_EQ(RunApart([&] {
                      Preferences store(m_Folder.Path());
                      for (int coins = 41; coins <= 43; ++coins) {
                          store.SetInt("coins", coins);
                          // Each Flush commits on its own, which gives one save of two frames per
                          // round: 41 in frames 0 and 1, 42 in frames 2 and 3, 43 in frames 4 and
                          // 5.
                          store.Flush();
                      }
                      // The kill comes while the store is alive, so its destructor never runs, the
                      // journal stays and the good copy keeps 40.
                      raise(SIGKILL);
                  }),
                  Fate::Killed);
    }

    /// Ends a start as it moves the file of that name.
    void KillAStartAsItMoves(std::string_view name) const {
        EXPECT_EQ(RunApart([&] {
                      // Set in the child alone, so the watch dies with it and later starts in the
                      // test run undisturbed. The kill lands before the file has moved, which
                      // leaves it under its old name.
                      StoreDisk::Watch([&](StoreDisk::Step step, const fs::path&, const fs::path& source) {
                          if (step == StoreDisk::Step::Rename && source.filename() == name) raise(SIGKILL);
                      });
                      const Preferences store(m_Folder.Path());
                  }),
                  Fate::Killed);
    }

    /// The names of what was set aside, and what they are.
    std::map<std::string, fs::file_type> SetAside() const {
        std::map<std::string, fs::file_type> aside;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) {
            const std::string name = entry.path().filename();
            // Names such as prefs.db.good.damaged do not match this prefix and are checked on
            // their own. symlink_status looks at the entry itself, so a link to nowhere is listed
            // as a link and not as missing.
            if (name.starts_with("prefs.db.damaged")) aside.emplace(name, entry.symlink_status().type());
        }
        return aside;
    }

    TemporaryFolder m_Folder;
    // What the log reported in this process. A child works on its own copy, so messages from there
    // have to be checked inside the child.
    std::vector<std::string> m_Messages;
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirTypeAndNoOther) {
    {
        Preferences store(m_Folder.Path());
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("text", "12");
    }
    // 1 << 40 is 1099511627776, too large for an int, and SQLite accepts NULL as a text key. Such
    // rows must neither stop the start nor cause a message.
    OpenFile().Run("INSERT INTO prefs VALUES ('huge', 1 << 40), ('null', NULL), (NULL, 1)");

    const Preferences store(m_Folder.Path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), "12");
    // The fallback comes back whatever the reason: another type, a value out of range, a null or
    // no row at all.
    for (const char* key : {"float", "text", "huge", "null", "absent"}) EXPECT_EQ(store.GetInt(key, 5), 5) << key;
    EXPECT_EQ(store.GetFloat("int", 5), 5);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_THAT(m_Messages, ElementsAre());
}

TEST_F(PreferencesTest, AFramesWritesReachTheDiskTogetherWhenItEnds) {
    Preferences store(m_Folder.Path());
    store.SetInt("old", 1);
    store.Flush();
    store.SetInt("new", 2);
    store.Delete("old");
    // Both changes still wait in memory: the disk has neither gained the new key nor lost the old
    // one. After EndFrame it shows both changes.
    EXPECT_THAT(KeysOnDisk(), ElementsAre("old"));
    store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("new"));
}

TEST_F(PreferencesTest, FailedWritesAreReportedOnceAndTriedAgain) {
    Preferences store(m_Folder.Path());
    store.SetInt("a", 1);
    store.Flush();
    // RAISE(FAIL) stops the insert of c but, by SQLite's rules, keeps what the transaction did
    // before it. So b can be absent below only if the batch is given up as a whole.
    OpenFile().Run(
        "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'c' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    // Two hundred failing frames may bring one message only. Once the trigger is dropped, 60
    // frames must be enough for another try, so the wait between tries has to stay shorter than
    // that.
    for (int frame = 0; frame < 200; ++frame) store.EndFrame();
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a"));

    OpenFile().Run("DROP TRIGGER full");
    for (int frame = 0; frame < 60; ++frame) store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a", "b", "c"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyStandsIn) {
    Preferences(m_Folder.Path()).SetInt("coins", 40);
    // 5000 bytes hold the first page of 4096 and part of the second, so this file has a proper
    // header but an incomplete body.
    const std::string truncated = m_Folder.Read("prefs.db").substr(0, 5000);
    const std::pair<std::string, const char*> cases[] = {
        {"not a database", "prefs.db.damaged"}, {"", "prefs.db.damaged-2"}, {truncated, "prefs.db.damaged-3"}};
    // The folder is not emptied between the rounds, so each finds the earlier names taken and the
    // number goes up.
    for (const auto& [damage, aside] : cases) {
        m_Messages.clear();
        m_Folder.Write("prefs.db", damage);
        EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
        EXPECT_EQ(m_Folder.Read(aside), damage);
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr(aside)));
        // The player has not been told yet.
        EXPECT_THAT(KeysOnDisk(), ElementsAre(Preferences::kRecoveryKey, "coins"));
    }
}

// SQLite chains the checksums from frame to frame, so nothing after a bad frame can be read, and a
// save counts only with its commit frame. Damage in frame 0 therefore leaves 40 coins, in frame 2
// it leaves 41, and in frame 5 it leaves 42.
TEST_F(PreferencesTest, AJournalThatWouldLoseCommittedSavesIsDamageButOneTornInItsLastIsNot) {
    // Frame 5, the last of six: 32 + 5 * 4120 = 20632.
    const std::size_t lastFrame = 32 + 5 * kFrameBytes;
    const struct {
        const char* what;
        // The byte whose lowest bit is flipped. Zero means that the journal loses its last 100
        // bytes instead.
        std::size_t at;
        int coins;
        bool isDamage;
        /// Whether SQLite's index of the journal is lost too, as a loss of power may leave it.
        bool isIndexLost = false;
    } cases[] = {
        {"damage in the header", 20, 40, true},
        {"damage in the first frame", 32 + 24 + 200, 40, true},
        // Each save is two frames, the last of which commits it.
        {"damage in a middle frame", 32 + 2 * kFrameBytes + 24 + 200, 41, true},
        // The index says what was committed, which a write torn by a loss of power never was.
        {"damage in the last frame", lastFrame + 24 + 200, 42, true},
        {"damage in the last frame, without its index", lastFrame + 24 + 200, 42, false, true},
        {"torn in its last frame", 0, 42, true},
        {"torn in its last frame, without its index", 0, 42, false, true},
    };
    for (const auto& [what, at, coins, isDamage, isIndexLost] : cases) {
        SCOPED_TRACE(what);
        Empty();
        KillInPlay();
        std::string journal = m_Folder.Read("prefs.db-wal");
        // The offsets above hold only for a journal of 32 + 6 * 4120 = 24752 bytes. If a save came
        // to write another number of pages, the test would stop here rather than damage some other
        // place.
        ASSERT_EQ(journal.size(), 32 + 6 * kFrameBytes);
        if (at > 0) {
            journal[at] = static_cast<char>(journal[at] ^ 1);
        } else {
            journal.resize(journal.size() - 100);
        }
        m_Folder.Write("prefs.db-wal", journal);
        // Without prefs.db-shm nothing tells that the sixth frame was ever committed, so 42 coins
        // are the newest state on record: no damage is told and nothing is set aside.
        if (isIndexLost) fs::remove(m_Folder.Path() / "prefs.db-shm");
        m_Messages.clear();

        const Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), coins);
        EXPECT_EQ(store.GetRecovery(), isDamage ? Preferences::Recovery::Restored : Preferences::Recovery::None);
        if (isDamage) {
            EXPECT_THAT(m_Messages,
                        ElementsAre(AllOf(HasSubstr("prefs.db-wal: the record of the latest saves is damaged"),
                                          HasSubstr("kept as " + (m_Folder.Path() / "prefs.db.damaged").string()),
                                          HasSubstr("the save as it was before the damage takes its place"))));
            EXPECT_EQ(m_Folder.Read("prefs.db.damaged-wal"), journal);
        } else {
            EXPECT_THAT(m_Messages, ElementsAre());
            EXPECT_THAT(SetAside(), ElementsAre());
        }
    }
}

TEST_F(PreferencesTest, ADamagedJournalGivesWayToTheNewestStateThatReadsSoundlyRatherThanTheGoodCopy) {
    // Each leaves a good copy of 40 coins, and a journal whose header holds a damaged byte once `at` is past it.
    const struct {
        const char* what;
        std::function<void()> play;
        /// Where half a page is zeroed, or a byte damaged.
        std::size_t at;
        // How many bytes are cleared from that place on. With 0, one bit is flipped there instead.
        std::size_t zeroed;
        int coins;
    } cases[] = {
        // What a write-back lost after a loss of power leaves, late in the saves of 42 coins.
        {"half a page zeroed late in the journal", [this] { KillInPlay(); }, 3 * 4096, 2048, 41},
        {"a damaged header over saves already copied into the file",
         [this] {
             KillInPlay();
             // As a checkpoint during play leaves it, of a game killed before it could empty the journal.
             ASSERT_EQ(RunApart([&] {
                           Database file = OpenFile();
                           // PASSIVE copies the frames into prefs.db, and the kill keeps the
                           // closing of the connection from removing the journal. The file alone
                           // then holds 43 coins, while the good copy still holds 40.
                           file.Run("PRAGMA wal_checkpoint(PASSIVE)");
                           raise(SIGKILL);
                       }),
                       Fate::Killed);
         },
         20, 0, 43},
        // The good copy of that start holds the saves of the game before it, which the file alone must hold too.
        {"a damaged header, after a start on the journal of a game killed in play",
         [this] {
             KillInPlay();
             ASSERT_EQ(RunApart([&] {
                           Preferences store(m_Folder.Path());
                           // 44 reaches only the journal and is lost with its header, while 43
                           // went into the file during this start.
                           store.SetInt("coins", 44);
                           store.Flush();
                           raise(SIGKILL);
                       }),
                       Fate::Killed);
         },
         20, 0, 43},
    };
    for (const auto& [what, play, at, zeroed, coins] : cases) {
        SCOPED_TRACE(what);
        Empty();
        play();
        std::string journal = m_Folder.Read("prefs.db-wal");
        ASSERT_GT(journal.size(), at + zeroed);
        if (zeroed > 0) {
            // Clears bytes 12288 to 14336. Frame 2 ends at 12392, so the stretch covers its last
            // 104 bytes and the header of frame 3, which commits the save of 42 coins. The 41
            // before it still reads, and the 43 behind it is out of reach.
            journal.replace(at, zeroed, zeroed, '\0');
        } else {
            journal[at] = static_cast<char>(journal[at] ^ 1);
        }
        m_Folder.Write("prefs.db-wal", journal);
        // Read before the start, as the recovery moves this file away and puts another in its
        // place.
        const std::string file = m_Folder.Read("prefs.db");
        m_Messages.clear();

        const Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), coins);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        EXPECT_THAT(m_Messages, ElementsAre(AllOf(HasSubstr("the record of the latest saves is damaged"),
                                                  HasSubstr("the save as it was before the damage takes its place"))));
        EXPECT_TRUE(m_Folder.Read("prefs.db.damaged") == file);
        EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-wal") == journal);
    }
}

TEST_F(PreferencesTest, ADamagedJournalBesideADamagedGoodCopyGivesWayToTheFileAsItStands) {
    KillInPlay();
    std::string journal = m_Folder.Read("prefs.db-wal");
    journal[20] = static_cast<char>(journal[20] ^ 1);
    m_Folder.Write("prefs.db-wal", journal);
    // With the journal's header bad and the good copy cut short, prefs.db itself is the last sound
    // source. The game killed in play never copied its journal into the file, so that source gives
    // 40 and none of the later saves.
    const std::string goodCopy = m_Folder.Read("prefs.db.good").substr(0, 5000);
    m_Folder.Write("prefs.db.good", goodCopy);
    m_Messages.clear();

    const Preferences store(m_Folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 40);
    EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
    EXPECT_THAT(m_Messages, ElementsAre(AllOf(HasSubstr("the save as it was before the damage takes its place"),
                                              HasSubstr("good copy is damaged too"))));
    EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-wal") == journal);
    EXPECT_TRUE(m_Folder.Read("prefs.db.good.damaged") == goodCopy);
    // A new one takes its place at once.
    EXPECT_THAT(GoodCopy(), Contains(Pair("coins", Preferences::Value(40))));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithItsJournalAsTheyWereFound) {
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"emptied", [](std::string& file) { file.clear(); }},
        {"overwritten", [](std::string& file) { file = "not a database"; }},
        {"cut to its first bytes", [](std::string& file) { file.resize(50); }},
    };
    // Without a good copy nothing can stand in, and the outcome is Lost with the default of 0
    // coins. The journal still holds 41 to 43, yet they are not used: it has only the pages that
    // changed, not a whole save.
    for (const bool hasGoodCopy : {true, false}) {
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(fmt::format("{}, {}", what, hasGoodCopy ? "beside its good copy" : "alone"));
            Empty();
            KillInPlay();
            if (!hasGoodCopy) fs::remove(m_Folder.Path() / "prefs.db.good");
            std::string file = m_Folder.Read("prefs.db");
            damage(file);
            m_Folder.Write("prefs.db", file);
            const std::string journal = m_Folder.Read("prefs.db-wal");
            // File, journal and index are all read before the start, because they must be kept
            // byte for byte and SQLite may rewrite its index when it opens a file.
            const std::string index = m_Folder.Read("prefs.db-shm");
            m_Messages.clear();

            const Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetRecovery(), hasGoodCopy ? Preferences::Recovery::Restored : Preferences::Recovery::Lost);
            EXPECT_EQ(store.GetInt("coins"), hasGoodCopy ? 40 : 0);
            EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("kept as")));
            // Compared whole, but not printed, which would be pages of bytes.
            EXPECT_TRUE(m_Folder.Read("prefs.db.damaged") == file);
            EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-wal") == journal);
            EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-shm") == index);
        }
    }
}

TEST_F(PreferencesTest, ARecoveryOfBothKilledBeforeItsReplacementIsInIsFinishedAndTold) {
    const std::pair<const char*, std::string> kills[] = {
        {"prefs.db.restoring", "was being recovered"},
        {"prefs.db",
         "its good copy is damaged too, and kept as " + (m_Folder.Path() / "prefs.db.good.damaged").string()},
    };
    // A kill at prefs.db.restoring finds the damaged save already aside and its replacement not
    // yet in. A kill at prefs.db finds the good copy aside but the damaged save still in its
    // place. Either way the next start has to finish the recovery and tell of it.
    for (const auto& [moved, told] : kills) {
        SCOPED_TRACE(moved);
        Empty();
        SaveProgress();
        m_Folder.Write("prefs.db", "not a database");
        m_Folder.Write("prefs.db.good", "not a database");
        KillAStartAsItMoves(moved);
        ASSERT_FALSE(fs::exists(m_Folder.Path() / "prefs.db.good"));

        m_Messages.clear();
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::Lost);
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr(told)));
        // A further start gives the same answer, since nobody has called ForgetRecovery yet.
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::Lost);
        // One entry shows that the damaged save was set aside once, not again by the start that
        // finished the recovery.
        EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular)));
        EXPECT_EQ(m_Folder.Read("prefs.db.good.damaged"), "not a database");
    }
}

TEST_F(PreferencesTest, AJournalLeftBehindByAKillFollowsItsFileAndIsNamed) {
    KillInPlay();
    m_Folder.Write("prefs.db", "not a database");
    const std::string journal = m_Folder.Read("prefs.db-wal");
    // By now the file has moved and its journal has not. The next start must move the journal
    // after it under the matching name, since a journal left in the folder would sit beside a save
    // it does not belong to.
    KillAStartAsItMoves("prefs.db-wal");
    m_Messages.clear();
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("kept as " + (m_Folder.Path() / "prefs.db.damaged").string())));
    EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular),
                                        Pair("prefs.db.damaged-shm", fs::file_type::regular),
                                        Pair("prefs.db.damaged-wal", fs::file_type::regular)));
    EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-wal") == journal);
}

TEST_F(PreferencesTest, AFirstStartCutShortBeforeItsTableIsMadeLeavesANewPlayer) {
    // What a kill leaves once the file is opened, and once it is switched to its journal.
    const std::function<void(Database&)> cutsShort[] = {[](Database&) {},
                                                        [](Database& file) { file.Run("PRAGMA journal_mode = WAL"); }};
    // The first case leaves a file without content, the second one without a table. In other tests
    // an empty file counts as damage, but there a good copy or a journal stands beside it, and
    // here neither does.
    for (const auto& cutShort : cutsShort) {
        fs::remove(m_Folder.Path() / "prefs.db");
        {
            Database file = OpenFile();
            cutShort(file);
        }
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::None);
            store.SetInt("coins", 1);
        }
        EXPECT_THAT(m_Messages, ElementsAre());
        EXPECT_THAT(KeysOnDisk(), ElementsAre("coins"));
        EXPECT_THAT(SetAside(), ElementsAre());
        // The clean exit above has made a good copy. Left in place, it would turn the bare file of
        // the next round into a damaged save.
        fs::remove(m_Folder.Path() / "prefs.db.good");
    }
}

TEST_F(PreferencesTest, AMissingFileGivesWayToTheGoodCopyWhichNoSessionOverwrites) {
    SaveProgress();
    // The state of a recovery that ended after the damaged save was set aside and before anything
    // took its place.
    fs::rename(m_Folder.Path() / "prefs.db", m_Folder.Path() / "prefs.db.damaged");
    {
        Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        store.SetInt("gems", 3);
    }
    // The good copy of this exit holds the restored coins, the new gems and the note for the
    // player. A session that had begun empty would have replaced the 40 coins with its own values.
    EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40)),
                                        Pair("gems", Preferences::Value(3))));
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
    EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular)));
}

TEST_F(PreferencesTest, WhatARecoveryFoundIsToldUntilThePlayerHasSeenIt) {
    const std::pair<const char*, Preferences::Recovery> outcomes[] = {{"prefs.db", Preferences::Recovery::Restored},
                                                                      {"prefs.db.good", Preferences::Recovery::Lost}};
    // The first round writes the bad text to prefs.db twice and leaves the good copy alone, so the
    // save is restored. The second ruins both files, so it is lost.
    for (const auto& [goodCopyAlso, outcome] : outcomes) {
        SCOPED_TRACE(goodCopyAlso);
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) fs::remove_all(entry);
        SaveProgress();
        m_Folder.Write("prefs.db", "not a database");
        m_Folder.Write(goodCopyAlso, "not a database");
        // Ended at once, and then left before the news could be shown.
        EXPECT_EQ(RunApart([&] {
                      Demand(Preferences(m_Folder.Path()).GetRecovery() == outcome, "no news to tell");
                      raise(SIGKILL);
                  }),
                  Fate::Killed);
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), outcome);
        {
            Preferences told(m_Folder.Path());
            EXPECT_EQ(told.GetRecovery(), outcome);
            // Until this call each start gives the same answer, even one that follows a kill. The
            // answer turns to None in this store at once, and the start below shows that the
            // change has reached the disk too.
            told.ForgetRecovery();
            EXPECT_EQ(told.GetRecovery(), Preferences::Recovery::None);
        }
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::None);
        EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), outcome == Preferences::Recovery::Restored ? 40 : 0);
    }
}

TEST_F(PreferencesTest, ASoundFileThatIsNotASaveOfOursIsDamage) {
    SaveProgress();
    // Sound for SQLite, yet each differs from the table a save has: keys can repeat, there is a
    // third column, prefs is a view, a trigger empties it, a check refuses 40, an index is added,
    // or prefs is absent.
    const std::vector<const char*> foreigners[] = {
        {"CREATE TABLE prefs(key TEXT, value)", "INSERT INTO prefs VALUES ('coins', 1), ('coins', 2)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note)", "INSERT INTO prefs VALUES ('coins', 1, '')"},
        {"CREATE TABLE stash(key TEXT PRIMARY KEY, value)", "CREATE VIEW prefs AS SELECT * FROM stash"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
         "CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK (value < 10))", "INSERT INTO prefs VALUES ('coins', 1)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "CREATE INDEX byValue ON prefs(value)"},
        {"CREATE TABLE notes(text)"},
    };
    for (const auto& statements : foreigners) {
        m_Messages.clear();
        fs::remove(m_Folder.Path() / "prefs.db");
        Database foreigner(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite);
        for (const char* statement : statements) foreigner.Run(statement);
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 40) << statements[0];
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
            // A write that goes through shows that the replacement takes new values, which a
            // foreign check would have refused.
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
            // Back to 40, because the good copy written at this exit is what the next round
            // restores from.
            store.SetInt("coins", 40);
        }
        EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40))));
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("is kept as")));
    }
    // Seven rounds leave seven files, so none was written over an earlier one.
    EXPECT_EQ(SetAside().size(), std::size(foreigners));
}

TEST_F(PreferencesTest, ASaveWhosePrefsAreOursIsOursWhateverElseItHolds) {
    const std::pair<const char*, const char*> others[] = {
        {"an ANALYZE's figures", "ANALYZE"},
        {"a later version's table", "CREATE TABLE quests(key TEXT PRIMARY KEY, progress)"},
    };
    for (const auto& [what, statement] : others) {
        SCOPED_TRACE(what);
        Empty();
        SaveProgress();
        OpenFile().Run(statement);
        const auto schema = [&](const fs::path& file) {
            std::vector<std::string> names;
            Database(file, Database::Access::Frozen)
                .Run("SELECT name FROM sqlite_schema ORDER BY name", {},
                     [&](Database::Row row) { names.push_back(std::get<std::string>(*row[0])); });
            return names;
        };
        const std::vector<std::string> held = schema(m_Folder.Path() / "prefs.db");
        // The prefs table and the automatic index of its key make two names, so a third proves
        // that the statement added something to keep.
        ASSERT_GT(held.size(), 2U);
        m_Messages.clear();
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 40);
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::None);
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
        }
        EXPECT_THAT(m_Messages, ElementsAre());
        // A start, a write and a clean exit must carry over what the store has no use for, both
        // here and in the good copy. Otherwise a player who returns to the later version would
        // find its table gone.
        EXPECT_EQ(schema(m_Folder.Path() / "prefs.db"), held);
        EXPECT_EQ(schema(m_Folder.Path() / "prefs.db.good"), held);

        // And a good copy that holds it still stands in for a damaged save.
        m_Folder.Write("prefs.db", "not a database");
        const Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 41);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
    }
}

TEST_F(PreferencesTest, WhatIsNoFileIsSetAsideLikeADamagedOne) {
    const auto inPlaceOf = [&](const char* name) { return m_Folder.Path() / name; };
    // Opening a pipe to read waits until someone writes, and opening a link reaches a file
    // elsewhere. The kind of an entry therefore has to be known before it is opened, or the start
    // would hang or touch someone else's file.
    const std::tuple<const char*, std::function<void(const fs::path&)>, fs::file_type> oddities[] = {
        {"prefs.db", [&](const fs::path& file) { fs::create_symlink(m_Folder.Path() / "nowhere", file); },
         fs::file_type::symlink},
        {"prefs.db", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"prefs.db", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, fs::file_type::fifo},
        {"prefs.db-wal", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"prefs.db-shm", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, fs::file_type::fifo},
        {"prefs.db-shm", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"prefs.db-wal", [&](const fs::path& file) { fs::create_symlink(m_Folder.Path() / "elsewhere", file); },
         fs::file_type::symlink},
        {"prefs.db-shm", [&](const fs::path& file) { fs::create_symlink(m_Folder.Path() / "elsewhere", file); },
         fs::file_type::symlink},
    };
    for (const auto& [name, make, type] : oddities) {
        SCOPED_TRACE(name);
        Empty();
        SaveProgress();
        // Makes room, as a link, a folder or a pipe cannot be made under a name in use. Where a
        // clean exit has left no journal or index, fs::remove does nothing.
        fs::remove(inPlaceOf(name));
        m_Folder.Write("elsewhere", "someone else's");
        make(inPlaceOf(name));
        m_Messages.clear();
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 40);
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
            EXPECT_THAT(m_Messages, ElementsAre(AllOf(HasSubstr(name), HasSubstr("is kept as"))));
            store.ForgetRecovery();
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
        }
        // prefs.db is 8 characters long, so replacing them turns prefs.db-wal into
        // prefs.db.damaged-wal, the name under which a journal is kept beside its file.
        EXPECT_THAT(SetAside(), Contains(Pair(std::string(name).replace(0, 8, "prefs.db.damaged"), type)));
        const Preferences next(m_Folder.Path());
        EXPECT_EQ(next.GetInt("coins"), 41);
        EXPECT_EQ(next.GetRecovery(), Preferences::Recovery::None);
        // The link was moved and not followed: the file it points to has kept its text.
        EXPECT_EQ(m_Folder.Read("elsewhere"), "someone else's");
    }
}

TEST_F(PreferencesTest, AFolderWhereTheStoreKeepsAFileOfItsOwnIsSetAside) {
    // The flag marks the name that needs a damaged save to come into use: prefs.db.restoring
    // belongs to a restore, while the other two come into play when the good copy is renewed.
    const std::pair<const char*, bool> obstacles[] = {
        {"prefs.db.restoring", true}, {"prefs.db.good", false}, {"prefs.db.good.new", false}};
    for (const auto& [name, isSaveDamaged] : obstacles) {
        SCOPED_TRACE(name);
        Empty();
        SaveProgress();
        fs::remove(m_Folder.Path() / name);
        // A folder with something in it cannot be taken away by a plain remove, and the inner one
        // shows below that it was moved whole.
        fs::create_directories(m_Folder.Path() / name / "inside");
        if (isSaveDamaged) m_Folder.Write("prefs.db", "not a database");
        m_Messages.clear();
        EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
        EXPECT_THAT(m_Messages, Contains(AllOf(HasSubstr(name), HasSubstr("is a folder"))));
        EXPECT_TRUE(fs::is_directory(m_Folder.Path() / (std::string(name) + ".damaged") / "inside"));
        EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(40));
        EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(40));
        EXPECT_FALSE(fs::exists(m_Folder.Path() / "prefs.db.restoring"));
    }
}

/// Runs `work` apart on a disk that takes no file beyond `bytes`, as a nearly full one would.
void OnANearlyFullDisk(std::size_t bytes, const std::function<void()>& work) {
    EXPECT_EQ(RunApart([&] {
                  // A write beyond the limit raises SIGXFSZ, which ends a process by default. Once
                  // it is ignored, the write fails with EFBIG instead, an error that the store can
                  // report.
                  signal(SIGXFSZ, SIG_IGN);
                  // The limit applies to the size of each file this process writes. It is set in
                  // the child, so the test itself stays free of it.
                  const rlimit limit{bytes, bytes};
                  Demand(setrlimit(RLIMIT_FSIZE, &limit) == 0, "the disk cannot be filled");
                  work();
              }),
              Fate::Finished);
}

TEST_F(PreferencesTest, ANearlyFullDiskIsToldInTheNamesOfTheFilesItWillNotTake) {
    // 64 KiB is 65536 bytes. Two hundred strings of 1000 characters make a save of more than
    // 200000, so a whole copy cannot fit, while the few pages of one changed value can.
    constexpr std::size_t kRoom = 64 << 10;
    {
        Preferences store(m_Folder.Path());
        store.SetInt("coins", 40);
        for (int letter = 0; letter < 200; ++letter)
            store.SetString(fmt::format("letter-{}", letter), std::string(1000, 'a'));
    }
    ASSERT_GT(fs::file_size(m_Folder.Path() / "prefs.db.good"), 2 * kRoom);

    // A frame's writes fit where a whole copy does not.
    OnANearlyFullDisk(kRoom, [&] {
        Preferences store(m_Folder.Path());
        Demand(store.IsFailing(), "a good copy that could not be written was not told");
        store.SetInt("coins", 41);
        store.Flush();
        // The flush itself went through, as the 41 coins read later show, but the store counts as
        // failing for as long as its good copy is behind.
        Demand(store.IsFailing(), "the good copy was behind, yet nothing told so");
        // In the system's words, which say that the disk is full where it is, rather than SQLite's.
        Demand(m_Messages.size() == 1 && m_Messages[0].find(fmt::format("prefs.db.good.new cannot be written: {}",
                                                                        std::strerror(EFBIG))) != std::string::npos,
               fmt::format("{}", fmt::join(m_Messages, "\n")));
    });
    // A new copy is first written as prefs.db.good.new, so a failure there leaves the old one
    // whole.
    EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(40));
    {
        // With room again, one start and exit are enough to bring the good copy up to 41.
        const Preferences store(m_Folder.Path());
        EXPECT_FALSE(store.IsFailing());
        EXPECT_EQ(store.GetInt("coins"), 41);
    }
    EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(41));

    // Nor does a restore.
    m_Folder.Write("prefs.db", "not a database");
    m_Messages.clear();
    OnANearlyFullDisk(kRoom, [&] {
        const Preferences store(m_Folder.Path());
        Demand(store.GetInt("coins") == 41, "the good copy did not stand in");
        const std::string told = fmt::format("{}", fmt::join(m_Messages, "\n"));
        // The values are shown although their replacement cannot be written. The message has to
        // name the file concerned, and not :memory:, SQLite's name for a database that has no
        // file.
        Demand(told.find("prefs.db.restoring cannot be written") != std::string::npos &&
                   told.find(":memory:") == std::string::npos,
               told);
    });
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenShowsTheNewestState) {
    const TemporaryFolder frozen;
    {
        Database writer(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite);
        writer.Run("PRAGMA journal_mode = WAL");
        writer.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        writer.Run("INSERT INTO prefs VALUES ('coins', 40)");
        writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        // The checkpoint has put 40 into the file and emptied the journal, so 41 is in the journal
        // alone and a reader that skipped it would show 40. The writer stays open while the files
        // are copied, since closing it would move the journal into the file and delete it.
        writer.Run("UPDATE prefs SET value = 41");
        // Copied as a backup might be, without the index that finds the newest pages in the journal.
        for (const char* name : {"prefs.db", "prefs.db-wal"}) fs::copy(m_Folder.Path() / name, frozen.Path() / name);
    }
    fs::permissions(frozen.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        fs::permissions(frozen.Path() / name, fs::perms::others_read, fs::perm_options::add);
    }
    // SQLite cannot make the missing index in a folder closed to writing, so the newest value has
    // to be found without one there.
    AsAPlayer(frozen.Path(),
              [&] { Demand(Preferences(frozen.Path()).GetInt("coins") == 41, "an older state was shown"); });
    // Writable again, so that the folder can be removed at the end.
    fs::permissions(frozen.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFolderThatHidesWhetherThereIsASaveIsRefusedRatherThanTakenForANewPlayer) {
    SaveProgress();
    // Its names can be listed, but not looked up.
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without the execute permission, even asking whether prefs.db exists fails. That is not the
    // same as a missing file, and a start that took it for one would show the player an empty
    // save.
    AsAPlayer(m_Folder.Path(), [&] {
        try {
            const Preferences store(m_Folder.Path());
            Demand(false, "a save it could not see was taken for a new player's");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find("cannot be read") != std::string_view::npos, refusal.what());
        }
    });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(40));
}

TEST_F(PreferencesTest, AJournalTooShortForASaveIsNoReasonToRefuseAFolderThatCannotBeWritten) {
    SaveProgress();
    // Ten bytes are fewer than the 32 of a journal's header, so no save can be in it and ignoring
    // it loses nothing.
    m_Folder.Write("prefs.db-wal", "0123456789");
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    AsAPlayer(m_Folder.Path(),
              [&] { Demand(Preferences(m_Folder.Path()).GetInt("coins") == 40, "no save was shown"); });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AGoodCopyOutOfReachStopsTheStartRatherThanBeTakenForDamage) {
    SaveProgress();
    m_Folder.Write("prefs.db", "not a database");
    // Out of reach is not the same as damaged, since the permission may come back. The start has
    // to end with the system's reason instead of counting the save as lost.
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::none);
    AsAPlayer(m_Folder.Path(), [&] {
        try {
            const Preferences store(m_Folder.Path());
            Demand(false, "a good copy out of reach was taken for damage");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find("prefs.db.good: Permission denied") != std::string_view::npos,
                   refusal.what());
        }
    });
    // Not even the damaged prefs.db has moved, so a start can still restore from the good copy
    // once it is readable.
    EXPECT_THAT(SetAside(), ElementsAre());
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::owner_read);
    EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(40));
}

TEST_F(PreferencesTest, AGoodCopyOutOfReachIsLeftAsItIsWhereANewerStateTakesADamagedSavesPlace) {
    KillInPlay();
    std::string journal = m_Folder.Read("prefs.db-wal");
    journal[20] = static_cast<char>(journal[20] ^ 1);
    m_Folder.Write("prefs.db-wal", journal);
    const std::string goodCopy = m_Folder.Read("prefs.db.good");
    // The journal's bad header leaves prefs.db itself readable with its 40 coins. This recovery
    // does not need the good copy, so it must go on where the test above has to stop.
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::none);
    AsAPlayer(m_Folder.Path(), [&] {
        const Preferences store(m_Folder.Path());
        Demand(store.GetInt("coins") == 40 && store.GetRecovery() == Preferences::Recovery::Restored,
               "the save as it stood did not take the damaged one's place");
    });
    // Permissions of none show that the file was not replaced by a new copy, as a damaged one is
    // in an earlier test.
    EXPECT_EQ(fs::status(m_Folder.Path() / "prefs.db.good").permissions(), fs::perms::none);
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::owner_read);
    EXPECT_TRUE(m_Folder.Read("prefs.db.good") == goodCopy);
}

TEST_F(PreferencesTest, AFolderThatCannotBeListedKeepsItsGoodCopyAndFinishesARecovery) {
    const fs::path folder = m_Folder.Path() / "unlisted";
    fs::create_directory(folder);
    AsAPlayer(m_Folder.Path(), [&] {
        // With write and execute but no read permission, files can be opened by name while the
        // folder cannot be listed. Each step below, from the first save to the recovery, has to
        // work without a listing.
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
        Preferences(folder).SetInt("coins", 40);
        {
            Preferences store(folder);
            Demand(!store.IsFailing(), "the good copy was not brought up to date");
            store.SetInt("coins", 41);
        }
        Demand(SavedValues(folder / "prefs.db.good").at("coins") == Preferences::Value(41), "the good copy is behind");

        std::ofstream(folder / "prefs.db", std::ios::trunc) << "not a database";
        // The first start restores the save and forgets the news. The second must find 41 coins
        // with nothing to recover, which shows that the replacement was put in for good.
        for (const auto recovery : {Preferences::Recovery::Restored, Preferences::Recovery::None}) {
            Preferences store(folder);
            Demand(store.GetInt("coins") == 41 && store.GetRecovery() == recovery, "the good copy did not take over");
            Demand(!store.IsFailing(), fmt::format("{}", fmt::join(m_Messages, "\n")));
            store.ForgetRecovery();
        }
    });
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, ADataFolderThatLeadsNowhereIsRefused) {
    // This link leads into a folder that does not exist, as one to a drive that is not plugged in
    // would. The next two point at each other.
    fs::create_symlink(m_Folder.Path() / "drive" / "saves", m_Folder.Path() / "saves");
    fs::create_symlink(m_Folder.Path() / "there", m_Folder.Path() / "back");
    fs::create_symlink(m_Folder.Path() / "back", m_Folder.Path() / "there");
    const std::pair<const char*, const char*> links[] = {{"saves", "which is not there"}, {"back", "in a loop"}};
    for (const auto& [link, reason] : links) {
        try {
            const Preferences store(m_Folder.Path() / link / "brindlemar");
            ADD_FAILURE() << "a folder that leads nowhere was taken for a new player's";
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr(link), HasSubstr(reason)));
        }
    }
    // Nothing was created where the link points, which would have begun an empty save in the wrong
    // place.
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "drive"));
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhereverTheSaveCanBeWritten) {
    const std::pair<const char*, std::function<void(const fs::path&)>> folders[] = {
        {"one that cannot be listed",
         [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec); }},
        {"a folder in the lock's place", [](const fs::path& folder) { fs::create_directory(folder / "game.lock"); }},
        {"a pipe in the lock's place", [](const fs::path& folder) { mkfifo((folder / "game.lock").c_str(), 0600); }},
    };
    // The counter names the folders 0, 1 and 2, so no round meets the lock or the save of another.
    for (int number = 0; const auto& [what, make] : folders) {
        SCOPED_TRACE(what);
        const fs::path folder = m_Folder.Path() / std::to_string(number++);
        fs::create_directory(folder);
        make(folder);
        AsAPlayer(m_Folder.Path(), [&] {
            // An obstacle at game.lock must neither keep the first game from saving nor let the
            // second one in, so the lock cannot depend on that file alone.
            Preferences first(folder);
            first.SetInt("coins", 1);
            first.Flush();
            Demand(!first.IsFailing(), "the first game cannot save");
            try {
                const Preferences second(folder);
                Demand(false, "two games ran on one save");
            } catch (const StartupError& refusal) {
                Demand(std::string_view(refusal.what()).find("another game") != std::string_view::npos, refusal.what());
            }
        });
        // Readable again, so that the folder can be removed with the fixture.
        fs::permissions(folder, fs::perms::owner_all);
    }
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    const Preferences first(m_Folder.Path());
    // Both stores live in one process, so a lock that belongs to the process, such as a classic
    // fcntl record lock, would not by itself turn the second away. The first store has to stay
    // alive until this attempt, or there would be nothing to refuse.
    EXPECT_THROW(Preferences{m_Folder.Path()}, StartupError);
}

}  // namespace
}  // namespace brindlemar
