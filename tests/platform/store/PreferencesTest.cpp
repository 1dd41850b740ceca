/*
 * Runs the save store against real files in a temporary folder and checks that progress survives
 * damage, kills, odd files, closed folders and rival games. A typical test leaves a save as a
 * clean exit or a kill would, changes the files, starts a Preferences on the folder, and then
 * looks at the values, GetRecovery, the logged messages and the files set aside. Stores are kept
 * in short scopes, because closing one writes what is pending and the good copy, and because a
 * second store on the same save is refused while the first lives. Starts that must die run in
 * RunApart, and starts that depend on file permissions run in AsAPlayer, with Demand for their
 * checks.
 */
#include <csignal>
#include <cstring>
#include <fstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/store/Database.h"
#include "platform/store/FolderLock.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreDisk.h"
#include "playtest/soak/Process.h"
#include "support/AsAPlayer.h"
#include "support/HotJournal.h"
#include "support/KilledInPlay.h"
#include "support/SavedValues.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

/// Leaves a socket at `name`, which no one listens on: what a program that went away leaves.
void MakeSocket(const fs::path& name) {
    // Binding creates the name in the folder, and closing the descriptor does not remove it. As
    // listen is not called, a connection to it is refused.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the buffer is copied, so the last byte keeps the zero that the
    // initialisation put there and the name stays terminated even when it is cut.
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    close(listener);
}

/// What a save holds after a restore of which the player has not been told yet.
const auto kUntoldRestore = Pair(Preferences::kRecoveryKey, Preferences::Value(1));

// One frame of SQLite's write-ahead log: a header of 24 bytes and a page of 4096. The log itself
// opens with a header of 32 bytes, so frame n, counted from 0, begins at 32 + n * kFrameBytes. The
// sixth frame, n = 5, begins at 32 + 5 * 4120 = 20632.
constexpr std::size_t kFrameBytes = 24 + 4096;

// Gives each test an empty folder, a list of what was logged, and helpers that leave the folder in
// the state of a clean exit, a game killed in play or a start cut short. The helpers write through
// real stores and connections, so each expects that no other store holds the folder when it runs.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Log::Redirect([this](Log::Severity, std::string_view message) { m_Messages.emplace_back(message); });
    }
    // The redirected log holds a lambda that points at this fixture, so it must be taken out
    // before m_Messages is destroyed, or the next message logged would be added to a vector that
    // is gone.
    ~PreferencesTest() override { Log::Redirect({}); }

    // Opens the save directly, past the store, as another program would. Each call makes a
    // connection of its own, which closes at the end of the statement when it is not kept in a
    // variable.
    Database OpenFile() const { return Database(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite); }

    // Lists the keys through a separate connection, so it sees what was committed and not what a
    // running store still holds in memory. The keys come sorted, which lets tests name them in a
    // fixed order.
    std::vector<std::string> KeysOnDisk() const {
        std::vector<std::string> keys;
        OpenFile().Run("SELECT key FROM prefs ORDER BY key", {},
                       [&](Database::Row row) { keys.push_back(std::get<std::string>(*row[0])); });
        return keys;
    }

    /// Leaves a save with progress, and its good copy, as a clean exit does.
    void SaveProgress() const {
        // Nothing is flushed here: the store writes the coins and brings the good copy up to date
        // as it goes out of scope.
        Preferences store(m_Folder.Path());
        store.SetInt("coins", 40);
    }

    Preferences::Values GoodCopy() const { return SavedValues(m_Folder.Path() / "prefs.db.good"); }

    // Lets a loop start each case from an empty folder. remove_all takes a link away without
    // following it, so what a link leads to is left alone. Neither m_Messages nor permissions are
    // reset, so a case that changes those has to put them right itself.
    void Empty() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) fs::remove_all(entry);
    }

    /// Leaves a journal of three saves, of 41, 42 and 43 coins, beyond the good copy of 40, as a game killed in play
    /// does.
    void KillInPlay() const {
        // The clean exit comes first because it makes the good copy of 40 coins. The killed game
        // gets no chance to renew it, which is how tests tell a value read from the good copy, 40,
        // from one read from the journal, 41 to 43.
        SaveProgress();
        KillAGameInPlay(m_Folder.Path());
    }

    /// Ends a start as it moves the file of that name.
    void KillAStartAsItMoves(std::string_view name) const {
        // The start runs in a process of its own and kills itself when StoreDisk announces the
        // rename of `name`. SIGKILL lets no destructor run, so the folder stays as it was at that
        // moment. If the rename does not come, the start finishes and the check for Fate::Killed
        // fails, so a test cannot pass by missing its moment.
        EXPECT_EQ(RunApart([&] {
                      StoreDisk::Watch([&](StoreDisk::Step step, const fs::path&, const fs::path& source) {
                          if (step == StoreDisk::Step::Rename && source.filename() == name) raise(SIGKILL);
                      });
                      const Preferences store(m_Folder.Path());
                  }),
                  Fate::Killed);
    }

    /// The names of what was set aside, and what they are.
    std::map<std::string, fs::file_type> SetAside() const {
        // The type is that of the entry itself, so a link that was set aside shows as a link even
        // when it leads nowhere. The prefix leaves out prefs.db.good.damaged and
        // prefs.db-journal.damaged, which tests check by name. The map is sorted: prefs.db.damaged
        // comes before its -shm, and that before its -wal.
        std::map<std::string, fs::file_type> aside;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.damaged")) aside.emplace(name, entry.symlink_status().type());
        }
        return aside;
    }

    TemporaryFolder m_Folder;
    // What was logged since the test began or last cleared the list, of any severity and in order.
    // Tests that loop clear it before the start they examine, so that messages from the
    // preparation do not count.
    std::vector<std::string> m_Messages;
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirType) {
    {
        Preferences store(m_Folder.Path());
        store.SetInt("int", -7);
        store.SetFloat("float", 2.5f);
        store.SetString("text", "twelve");
    }
    // Two rows that the store would not write itself. SQLite lets NULL into a primary key that is
    // not an INTEGER one, so a row without a key can exist, and loading must get past it without a
    // message.
    OpenFile().Run("INSERT INTO prefs VALUES ('null', NULL), (NULL, 1)");

    const Preferences store(m_Folder.Path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2.5f);
    EXPECT_EQ(store.GetString("text"), "twelve");
    // A key whose value is NULL reads as if it were absent: GetInt gives the fallback and
    // FindString gives nothing.
    for (const char* key : {"null", "absent"}) {
        EXPECT_EQ(store.GetInt(key, 5), 5) << key;
        EXPECT_EQ(store.FindString(key), std::nullopt) << key;
    }
    EXPECT_THAT(m_Messages, ElementsAre());
}

/// Values of any type, as SQLite itself stores what is written in SQL, read as a key of each type.
TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsWhatItSaysOrIsReportedByKeyAndKept) {
    // `sql` goes into an INSERT as it stands, so its spelling decides the stored type: 3 is an
    // integer and '3' a text. The alternative that `read` holds picks the getter: int for GetInt,
    // float for GetFloat, an optional text for FindString.
    struct Case {
        const char* sql;
        std::variant<int, float, std::optional<std::string>> read;
        /// Empty when it reads without a word.
        const char* report = "";
    };
    // The number getters are called with 5 as fallback, so an expected 5 means that the value was
    // refused. A number that is merely out of range is brought to the nearest limit instead:
    // 2147483648 reads as 2147483647, while 2147483646.5, which is in range but not whole, reads
    // as 5. The getter matters too: the text 1e-400 is refused as a whole number but reads as 0
    // without a message when a float is asked for.
    const Case cases[] = {
        {"5000.0", 5000},
        {"'3'", 3},
        {"'-0'", 0},
        {"'1e3'", 1000},
        {"2147483647", INT_MAX},
        {"-2147483648.0", INT_MIN},
        {"2147483648", INT_MAX, "The saved key, 2147483648, is above 2147483647; using 2147483647 until it is saved"},
        {"-2147483649", INT_MIN, "is below -2147483648; using -2147483648"},
        {"'99999999999999999999'", INT_MAX, "the text \"99999999999999999999\", is above 2147483647"},
        {"1e308", INT_MAX, "The saved key, 1e+308, is above 2147483647"},
        // A number written out past what a double holds is as far beyond as the largest.
        {"'1e400'", INT_MAX, "The saved key, the text \"1e400\", is above 2147483647; using 2147483647"},
        {"'-1e400'", INT_MIN, "the text \"-1e400\", is below -2147483648"},
        {"'1e-400'", 5, "The saved key, the text \"1e-400\", is no whole number; using 5"},
        {"'-1e-400'", 5, "the text \"-1e-400\", is no whole number"},
        {"2147483646.5", 5, "The saved key, 2147483646.5, is no whole number; using 5 until it is saved again"},
        {"1e999", 5, "The saved key, inf, is no whole number"},
        {"'NaN'", 5, "The saved key, the text \"NaN\", is no whole number; using 5"},
        {"' 3'", 5, "is no whole number"},
        {"'+3'", 5, "is no whole number"},
        {"''", 5, "the text \"\", is no whole number"},
        {"X'00ff'", 5, "The saved key, a blob of 2 bytes, is no whole number; using 5"},
        {"900", 900.f},
        {"'2.5'", 2.5f},
        {"3.4028234663852886e38", std::numeric_limits<float>::max()},
        {"1e39", std::numeric_limits<float>::max(),
         "The saved key, 1e+39, is past what a float holds; using 3.4028235e+38"},
        {"-1e39", std::numeric_limits<float>::lowest(), "is past what a float holds; using -3.4028235e+38"},
        {"'-1e400'", std::numeric_limits<float>::lowest(), "the text \"-1e400\", is past what a float holds"},
        {"'1e-400'", 0.f},
        {"-1e999", 5.f, "The saved key, -inf, is no finite number; using 5"},
        {"'inf'", 5.f, "is no finite number"},
        {"X''", 5.f, "a blob of 0 bytes, is no finite number"},
        {"12", std::optional<std::string>("12")},
        {"2.5", std::optional<std::string>("2.5")},
        {"X'6a61'", std::optional<std::string>(), "The saved key, a blob of 2 bytes, is no text; using none until"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.sql);
        Empty();
        // This session creates the file and its table, which the INSERT from outside needs. Its
        // key "other" is written again further down, so that the store has something to save
        // beside the value under test.
        Preferences(m_Folder.Path()).SetInt("other", 1);
        OpenFile().Run(fmt::format("INSERT INTO prefs VALUES ('key', {})", tried.sql).c_str());
        std::string stored;
        // quote() writes the value as an SQL literal and typeof() adds its storage type, so the
        // comparison notices a change of type as well as of content: the text 3 gives "'3' text"
        // and the number gives "3 integer".
        const auto readStored = [&] {
            OpenFile().Run("SELECT quote(value) || ' ' || typeof(value) FROM prefs WHERE key = 'key'", {},
                           [&](Database::Row row) { stored = std::get<std::string>(*row[0]); });
            return stored;
        };
        const std::string found = readStored();

        m_Messages.clear();
        {
            Preferences store(m_Folder.Path());
            // The value is read twice so that a report made at each reading would show up as two
            // messages and fail the check for exactly one.
            for (int time = 0; time < 2; ++time) {
                std::visit(
                    [&]<class T>(const T& expected) {
                        if constexpr (std::is_same_v<T, int>) {
                            EXPECT_EQ(store.GetInt("key", 5), expected);
                        } else if constexpr (std::is_same_v<T, float>) {
                            EXPECT_EQ(store.GetFloat("key", 5), expected);
                        } else {
                            EXPECT_EQ(store.FindString("key"), expected);
                        }
                    },
                    tried.read);
            }
            // Saving another key makes the store write while it knows of a value it could not use.
            // The row of "key" must come through that write unchanged, although the getter handed
            // out a substitute.
            store.SetInt("other", 2);
        }
        if (*tried.report) {
            EXPECT_THAT(m_Messages, ElementsAre(HasSubstr(tried.report)));
        } else {
            EXPECT_THAT(m_Messages, ElementsAre());
        }
        // Until the game writes the key, it holds what it held, of the type it had.
        EXPECT_EQ(readStored(), found);
        Preferences(m_Folder.Path()).SetInt("key", 1);
        EXPECT_EQ(readStored(), "1 integer");
    }
}

/// A value that the game cannot read comes through a recovery as it was.
TEST_F(PreferencesTest, ABlobInTheGoodCopyStandsInWithTheRest) {
    Preferences(m_Folder.Path()).SetInt("coins", 40);
    OpenFile().Run("INSERT INTO prefs VALUES ('odd', X'00ff')");
    // The blob was added after the first session had closed, so the good copy does not hold it
    // yet. A second session has to save and close before the file is ruined, or there would be
    // nothing for the recovery to bring back.
    Preferences(m_Folder.Path()).SetInt("coins", 41);
    m_Folder.Write("prefs.db", "not a database");
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 41);
    std::string odd;
    // The start in the line before has already rebuilt prefs.db from the good copy, so this reads
    // the restored file.
    OpenFile().Run("SELECT hex(value) FROM prefs WHERE key = 'odd'", {},
                   [&](Database::Row row) { odd = std::get<std::string>(*row[0]); });
    EXPECT_EQ(odd, "00FF");
}

TEST_F(PreferencesTest, AFramesWritesReachTheDiskTogetherWhenItEnds) {
    Preferences store(m_Folder.Path());
    store.SetInt("old", 1);
    store.Flush();
    store.SetInt("new", 2);
    store.Delete("old");
    // Both the new key and the deletion are still pending. Had either been written at once, the
    // list would hold "new" or lack "old". After EndFrame both show, so no reader finds the one
    // change without the other.
    EXPECT_THAT(KeysOnDisk(), ElementsAre("old"));
    store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("new"));
}

TEST_F(PreferencesTest, FailedWritesAreReportedOnceAndTriedAgain) {
    Preferences store(m_Folder.Path());
    store.SetInt("a", 1);
    store.Flush();
    // The trigger refuses the key 'c' alone, so 'b', which belongs to the same batch, could go in.
    // RAISE(FAIL) ends the statement without rolling the transaction back, so it is left to the
    // store to undo 'b'. The check for "a" alone further down proves that it does.
    OpenFile().Run(
        "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'c' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    // Two hundred frames with the same obstacle must give one message, not one for each failed
    // attempt.
    for (int frame = 0; frame < 200; ++frame) store.EndFrame();
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a"));

    OpenFile().Run("DROP TRIGGER full");
    // No value is set after the trigger is dropped, so the store has to try the pending writes
    // again by itself, and to manage it within 60 frames.
    for (int frame = 0; frame < 60; ++frame) store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a", "b", "c"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyStandsIn) {
    Preferences(m_Folder.Path()).SetInt("coins", 40);
    // 5000 bytes are one whole page of 4096 and part of the next, so the file still begins as a
    // proper database but ends too soon.
    const std::string truncated = m_Folder.Read("prefs.db").substr(0, 5000);
    // The folder is not emptied between the cases, so each damaged file finds the earlier names
    // taken and gets the next number. The good copy serves all three, which also shows that a
    // recovery does not use it up.
    const std::pair<std::string, const char*> cases[] = {
        {"not a database", "prefs.db.damaged"}, {"", "prefs.db.damaged-2"}, {truncated, "prefs.db.damaged-3"}};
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

TEST_F(PreferencesTest, AJournalThatWouldLoseCommittedSavesIsDamageButOneTornInItsLastIsNot) {
    const std::size_t lastFrame = 32 + 5 * kFrameBytes;
    // The journal holds three saves of two frames each: frames 0 and 1 bring 41 coins, 2 and 3
    // bring 42, 4 and 5 bring 43. Damage in frame 2 therefore leaves 41 as the newest readable
    // state, and damage in frame 5 leaves 42. An `at` of 0 stands for cutting off the end instead
    // of changing a byte.
    const struct {
        const char* what;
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
        // The offsets in the table hold for exactly six frames. If the killed game wrote more or
        // fewer, the damage would land in another save and the expected coins would mean nothing,
        // so the test stops here.
        ASSERT_EQ(journal.size(), 32 + 6 * kFrameBytes);
        if (at > 0) {
            // Flipping one bit changes the byte whatever it held, and that is enough to break the
            // checksum that covers it.
            journal[at] = static_cast<char>(journal[at] ^ 1);
        } else {
            // 100 bytes are less than a frame of 4120, so the last frame is left incomplete while
            // the five before it stay whole.
            journal.resize(journal.size() - 100);
        }
        m_Folder.Write("prefs.db-wal", journal);
        // Without its index, SQLite works out the end of the journal from the checksums and stops
        // at the last whole commit. A torn last save then looks like one that was not finished, so
        // 42 coins are read with no damage to report. With the index still there, it is known that
        // 43 had been committed, and the same bytes count as a loss.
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
            // What is set aside must be the journal as it was found, damage included, so the store
            // may not let SQLite repair or shorten it first.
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
        // How many bytes are zeroed from `at` on, or 0 to flip a bit of the one byte there. In the
        // first case, bytes 12288 to 14335 cover the end of frame 2 and the start of frame 3,
        // which begins at 12392. Both belong to the save of 42 coins, so 41 is the newest state
        // that can still be read.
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
                           // The passive checkpoint copies the saves into the file but leaves the
                           // journal in place. The kill keeps it there, since SQLite removes the
                           // journal when the last connection closes properly. The file then holds
                           // 43 coins by itself, so a damaged journal header costs nothing, while
                           // the good copy still says 40.
                           Database file = OpenFile();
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
                           // The 44 coins exist in the journal alone and go with its header. The
                           // 43 that this start found in the earlier journal must be in the file
                           // by then, or they would be lost to the same damaged byte.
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
        // Makes sure that the damage lies inside the journal. Otherwise replace could lengthen it
        // or throw, and the case would test something else.
        ASSERT_GT(journal.size(), at + zeroed);
        if (zeroed > 0) {
            journal.replace(at, zeroed, zeroed, '\0');
        } else {
            journal[at] = static_cast<char>(journal[at] ^ 1);
        }
        m_Folder.Write("prefs.db-wal", journal);
        // Read after the journal was damaged and before the store starts, so that the files set
        // aside can be compared byte for byte with what the start found.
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
    // Cut like this, the good copy is damaged as well, so neither the journal nor the copy can
    // help. What remains is prefs.db itself, which has the 40 coins of the last clean exit; the
    // saves of 41 to 43 went with the journal.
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
    // In each case the journal and its index are whole, and the file they belong to is ruined.
    // SQLite given such a pair might discard the journal or play it into the remains, so the store
    // must move all three files away before anything opens them for writing.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"emptied", [](std::string& file) { file.clear(); }},
        {"overwritten", [](std::string& file) { file = "not a database"; }},
        {"cut to its first bytes", [](std::string& file) { file.resize(50); }},
    };
    for (const bool hasGoodCopy : {true, false}) {
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(fmt::format("{}, {}", what, hasGoodCopy ? "beside its good copy" : "alone"));
            Empty();
            KillInPlay();
            // Without a good copy there is nothing to restore, so the outcome is Lost and the
            // coins read as 0. The damaged files are still kept, as they are all that is left of
            // the save.
            if (!hasGoodCopy) fs::remove(m_Folder.Path() / "prefs.db.good");
            std::string file = m_Folder.Read("prefs.db");
            damage(file);
            m_Folder.Write("prefs.db", file);
            const std::string journal = m_Folder.Read("prefs.db-wal");
            // The index is taken down along with the journal because opening a database can
            // rewrite it. The comparison at the end shows that the start left it as it was.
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
    // Each pair names the file at whose move the first start is killed, and what the next start
    // has to say. Both saves are damaged here, and in either case the ruined good copy has already
    // been moved away by the time of the kill, as the check for its absence confirms.
    const std::pair<const char*, std::string> kills[] = {
        {"prefs.db.restoring", "was being recovered"},
        {"prefs.db",
         "its good copy is damaged too, and kept as " + (m_Folder.Path() / "prefs.db.good.damaged").string()},
    };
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
        // Nothing has called ForgetRecovery, so a further start must report the loss again
        // although the folder is in order by now.
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::Lost);
        // One damaged file, and no prefs.db.damaged-2: the start that finishes the recovery must
        // not take the half-finished state for new damage and set that aside too.
        EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular)));
        EXPECT_EQ(m_Folder.Read("prefs.db.good.damaged"), "not a database");
    }
}

TEST_F(PreferencesTest, AJournalLeftBehindByAKillFollowsItsFileAndIsNamed) {
    KillInPlay();
    m_Folder.Write("prefs.db", "not a database");
    const std::string journal = m_Folder.Read("prefs.db-wal");
    // The kill comes when the turn of the journal has come, so the folder is left with files that
    // belong together in two places. The next start must notice the journal that stayed behind
    // instead of using it with the restored save.
    KillAStartAsItMoves("prefs.db-wal");
    m_Messages.clear();
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("kept as " + (m_Folder.Path() / "prefs.db.damaged").string())));
    // SQLite finds a journal and its index by adding -wal and -shm to the name of the database.
    // The three must therefore share one stem, prefs.db.damaged, for the damaged save to be opened
    // later with its latest saves.
    EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular),
                                        Pair("prefs.db.damaged-shm", fs::file_type::regular),
                                        Pair("prefs.db.damaged-wal", fs::file_type::regular)));
    EXPECT_TRUE(m_Folder.Read("prefs.db.damaged-wal") == journal);
}

TEST_F(PreferencesTest, AFirstStartCutShortBeforeItsTableIsMadeLeavesANewPlayer) {
    // What a kill leaves once the file is opened, and once it is switched to its journal.
    const std::function<void(Database&)> cutsShort[] = {[](Database&) {},
                                                        [](Database& file) { file.Run("PRAGMA journal_mode = WAL"); }};
    for (const auto& cutShort : cutsShort) {
        fs::remove(m_Folder.Path() / "prefs.db");
        {
            // The file is opened without the store, so it has no prefs table, and it is closed
            // before the store starts. A file in this state holds no progress to lose, so it must
            // count as a new player's and not as damage.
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
        // With a good copy in the folder the next round would not be a new player's start, and a
        // file without its table could rightly be answered with a restore.
        fs::remove(m_Folder.Path() / "prefs.db.good");
    }
}

TEST_F(PreferencesTest, AMissingFileGivesWayToTheGoodCopyWhichNoSessionOverwrites) {
    SaveProgress();
    // Two things at once: the save is gone, and the name that the store gives to a damaged file is
    // taken. Nothing new may be set aside, so the last check still finds this one file.
    fs::rename(m_Folder.Path() / "prefs.db", m_Folder.Path() / "prefs.db.damaged");
    {
        Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        store.SetInt("gems", 3);
    }
    // The good copy takes in what the session played after the restore, here the gems, beside the
    // coins it already had. The restore has not been acknowledged, so its marker is copied along
    // and would outlast another damaged save.
    EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40)),
                                        Pair("gems", Preferences::Value(3))));
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
    EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular)));
}

TEST_F(PreferencesTest, WhatARecoveryFoundIsToldUntilThePlayerHasSeenIt) {
    // The first name of a pair is the second file to be overwritten. "prefs.db" ruins the same
    // file again and leaves the good copy usable, so the outcome is Restored; "prefs.db.good"
    // ruins both, so it is Lost.
    const std::pair<const char*, Preferences::Recovery> outcomes[] = {{"prefs.db", Preferences::Recovery::Restored},
                                                                      {"prefs.db.good", Preferences::Recovery::Lost}};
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
        // This start looks at the outcome and closes again without ForgetRecovery. Looking is not
        // enough to clear the news, so the next start must have it too.
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), outcome);
        {
            Preferences told(m_Folder.Path());
            EXPECT_EQ(told.GetRecovery(), outcome);
            // Acknowledging the news takes effect at once in this store and, through the save, in
            // the starts after it.
            told.ForgetRecovery();
            EXPECT_EQ(told.GetRecovery(), Preferences::Recovery::None);
        }
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::None);
        // Clearing the news touches nothing else: after a restore the 40 coins are still there,
        // and after a loss the key is still absent and reads as 0.
        EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), outcome == Preferences::Recovery::Restored ? 40 : 0);
    }
}

TEST_F(PreferencesTest, ASoundFileThatIsNotASaveOfOursIsDamage) {
    SaveProgress();
    // Each of these is a sound SQLite database that the store could not keep a save in as it
    // should: a key that may occur twice, an extra column, a view in the place of the table, a
    // rule that would refuse 40 coins, and no prefs at all. Being readable is therefore not enough
    // to be accepted.
    const std::vector<const char*> foreigners[] = {
        {"CREATE TABLE prefs(key TEXT, value)", "INSERT INTO prefs VALUES ('coins', 1), ('coins', 2)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note)", "INSERT INTO prefs VALUES ('coins', 1, '')"},
        {"CREATE TABLE stash(key TEXT PRIMARY KEY, value)", "CREATE VIEW prefs AS SELECT * FROM stash"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK (value < 10))", "INSERT INTO prefs VALUES ('coins', 1)"},
        {"CREATE TABLE notes(text)"},
    };
    for (const auto& statements : foreigners) {
        m_Messages.clear();
        fs::remove(m_Folder.Path() / "prefs.db");
        // This connection stays open until the end of the round, so the store replaces a file that
        // another program is still holding.
        Database foreigner(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite);
        for (const char* statement : statements) foreigner.Run(statement);
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 40) << statements[0];
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
            // The flush proved that 41 can be saved. Going back to 40 before closing leaves a good
            // copy of 40 coins, which the next round restores from.
            store.SetInt("coins", 40);
        }
        EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40))));
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("is kept as")));
    }
    // One file for each case. The folder is not emptied in between, so an earlier one that was
    // overwritten would make the count too small.
    EXPECT_EQ(SetAside().size(), std::size(foreigners));
}

TEST_F(PreferencesTest, ASaveWhosePrefsAreOursIsOursWhateverElseItHolds) {
    // All of these add something to the database without changing the prefs table itself, in
    // contrast to the test before, so the save has to be accepted and the addition left in place.
    const std::pair<const char*, const char*> others[] = {
        {"an ANALYZE's figures", "ANALYZE"},
        {"a later version's table", "CREATE TABLE quests(key TEXT PRIMARY KEY, progress)"},
        {"another program's index", "CREATE INDEX byValue ON prefs(value)"},
    };
    for (const auto& [what, statement] : others) {
        SCOPED_TRACE(what);
        Empty();
        SaveProgress();
        OpenFile().Run(statement);
        // Lists the names of all tables, indexes and other entries that the database holds,
        // sorted, so that the save and its good copy can be compared with how the save was before
        // the store ran.
        const auto schema = [&](const fs::path& file) {
            std::vector<std::string> names;
            Database(file, Database::Access::Frozen)
                .Run("SELECT name FROM sqlite_schema ORDER BY name", {},
                     [&](Database::Row row) { names.push_back(std::get<std::string>(*row[0])); });
            return names;
        };
        const std::vector<std::string> held = schema(m_Folder.Path() / "prefs.db");
        // The prefs table and the index that SQLite makes by itself for its text key are two
        // entries, so a third shows that the statement really added something.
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
        EXPECT_EQ(schema(m_Folder.Path() / "prefs.db"), held);
        // The good copy must have the addition as well. A copy of the rows of prefs alone would
        // pass the checks on coins but would drop the rest when it stands in for the save.
        EXPECT_EQ(schema(m_Folder.Path() / "prefs.db.good"), held);

        // And a good copy that holds it still stands in for a damaged save.
        m_Folder.Write("prefs.db", "not a database");
        const Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 41);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
    }
}

TEST_F(PreferencesTest, ATriggerThatAnotherProgramAddedStopsTheStartRatherThanCostTheProgress) {
    SaveProgress();
    // The trigger empties prefs after every insert, so the first value saved would cost all the
    // others. It is put into both files because a good copy without it could simply take over;
    // with both affected, the start has to stop.
    for (const char* file : {"prefs.db", "prefs.db.good"}) {
        Database(m_Folder.Path() / file, Database::Access::Existing)
            .Run("CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
    }
    try {
        const Preferences store(m_Folder.Path());
        ADD_FAILURE() << "a save with a trigger was taken";
    } catch (const StartupError& refusal) {
        // The message must name the trigger and say what to do about it. The checks after it show
        // that the refusal moved nothing and that the coins are still in the file.
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr("forget"), HasSubstr("take it out of the file")));
    }
    EXPECT_THAT(SetAside(), IsEmpty());
    EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(40));
}

TEST_F(PreferencesTest, WhatIsNoFileIsSetAsideLikeADamagedOne) {
    const auto inPlaceOf = [&](const char* name) { return m_Folder.Path() / name; };
    // The name to replace, what is put there, and the type that must be found where it is set
    // aside. Some of these are awkward to open: a link that names itself fails with a loop, and a
    // pipe opened for reading blocks until someone writes to it, so a start that opened whatever
    // it found could hang.
    const std::tuple<const char*, std::function<void(const fs::path&)>, fs::file_type> oddities[] = {
        {"prefs.db", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"prefs.db", [&](const fs::path& file) { fs::create_directory_symlink(m_Folder.Path(), file); },
         fs::file_type::symlink},
        {"prefs.db", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }, fs::file_type::symlink},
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
        // After a clean exit there may be no journal or index to take away. remove then just
        // returns false, so one line serves all three names.
        fs::remove(inPlaceOf(name));
        // Two of the cases link a journal or index to this file. If the store followed the link,
        // SQLite would write its own data into it. The last check of the round reads it again to
        // show that the link was moved and its target left alone.
        m_Folder.Write("elsewhere", "someone else's");
        make(inPlaceOf(name));
        m_Messages.clear();
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 40);
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
            EXPECT_THAT(m_Messages, ElementsAre(AllOf(HasSubstr(name), HasSubstr("is kept as"))));
            // Acknowledged here so that the next start can show None. Otherwise the old news would
            // hide whether the odd file caused a second recovery.
            store.ForgetRecovery();
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
        }
        // The first 8 characters are "prefs.db", so prefs.db-wal is expected at
        // prefs.db.damaged-wal.
        EXPECT_THAT(SetAside(), Contains(Pair(std::string(name).replace(0, 8, "prefs.db.damaged"), type)));
        const Preferences next(m_Folder.Path());
        EXPECT_EQ(next.GetInt("coins"), 41);
        EXPECT_EQ(next.GetRecovery(), Preferences::Recovery::None);
        EXPECT_EQ(m_Folder.Read("elsewhere"), "someone else's");
    }
}

TEST_F(PreferencesTest, AFolderWhereTheStoreKeepsAFileOfItsOwnIsSetAside) {
    // The flag says whether the save must be damaged for the store to need the name.
    // prefs.db.restoring comes into play in a recovery, while the good copy and its .new file are
    // in the way of a start on a sound save.
    const std::pair<const char*, bool> obstacles[] = {
        {"prefs.db.restoring", true}, {"prefs.db.good", false}, {"prefs.db.good.new", false}};
    for (const auto& [name, isSaveDamaged] : obstacles) {
        SCOPED_TRACE(name);
        Empty();
        SaveProgress();
        fs::remove(m_Folder.Path() / name);
        // The folder is given something inside, so that a plain remove or a rename over it would
        // fail. It also lets the test check that the contents were kept and not deleted.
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

TEST_F(PreferencesTest, WhatStandsWhereSQLiteKeepsAJournalAndIsNoFileIsSetAside) {
    // SQLite looks for a rollback journal under the name of the database with -journal added, so
    // each database file that the store opens has such a place. The flag again says whether a
    // recovery is needed to reach it.
    const std::pair<const char*, bool> names[] = {
        {"prefs.db-journal", false}, {"prefs.db.restoring-journal", true}, {"prefs.db.good.new-journal", false}};
    const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
        {"a folder", [](const fs::path& name) { fs::create_directories(name / "inside"); }},
        {"a link to a folder", [&](const fs::path& name) { fs::create_directory_symlink(m_Folder.Path(), name); }},
        {"a socket", [](const fs::path& name) { MakeSocket(name); }},
    };
    for (const auto& [name, isSaveDamaged] : names) {
        for (const auto& [kind, make] : kinds) {
            SCOPED_TRACE(fmt::format("{} at {}", kind, name));
            Empty();
            SaveProgress();
            make(m_Folder.Path() / name);
            if (isSaveDamaged) m_Folder.Write("prefs.db", "not a database");
            m_Messages.clear();
            {
                Preferences store(m_Folder.Path());
                EXPECT_EQ(store.GetInt("coins"), 40);
                store.SetInt("coins", 41);
                store.Flush();
                EXPECT_FALSE(store.IsFailing());
            }
            EXPECT_THAT(m_Messages, Contains(AllOf(HasSubstr(name), HasSubstr("kept as"))));
            // The status is that of the entry itself, so the link to a folder counts as present
            // for being a link, whatever it leads to.
            EXPECT_TRUE(fs::exists(fs::symlink_status(m_Folder.Path() / (std::string(name) + ".damaged"))));
            EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(41));
            EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(41));
        }
    }
}

/// Runs `work` apart on a disk that takes no file beyond `bytes`, as a nearly full one would.
void OnANearlyFullDisk(std::size_t bytes, const std::function<void()>& work) {
    EXPECT_EQ(RunApart([&] {
                  // A write beyond the size limit raises SIGXFSZ, which ends the process unless it
                  // is ignored. Ignored, the write fails with EFBIG instead, and the store can
                  // handle it as it would a full disk.
                  signal(SIGXFSZ, SIG_IGN);
                  // Both the soft and the hard limit are lowered, and an ordinary process cannot
                  // raise a hard limit again. That is one reason to do this in a process apart:
                  // the test program keeps its own limits.
                  const rlimit limit{bytes, bytes};
                  Demand(setrlimit(RLIMIT_FSIZE, &limit) == 0, "the disk cannot be filled");
                  work();
              }),
              Fate::Finished);
}

TEST_F(PreferencesTest, ANearlyFullDiskIsToldInTheNamesOfTheFilesItWillNotTake) {
    // The 200 letters of 1000 characters make the save larger than 200000 bytes, well beyond this
    // limit of 65536, so a whole copy cannot be written. One changed number goes into the journal
    // as a few pages, which fit. The assertion below confirms that the copy is more than twice the
    // limit.
    constexpr std::size_t kRoom = 64 << 10;
    {
        Preferences store(m_Folder.Path());
        store.SetInt("coins", 40);
        for (int letter = 0; letter < 200; ++letter)
            store.SetString(fmt::format("letter-{}", letter), std::string(1000, 'a'));
    }
    ASSERT_GT(fs::file_size(m_Folder.Path() / "prefs.db.good"), 2 * kRoom);

    // A frame's writes fit where a whole copy does not.
    const std::string full = fmt::format("prefs.db.good.new cannot be written: {}", std::strerror(EFBIG));
    OnANearlyFullDisk(kRoom, [&] {
        {
            Preferences store(m_Folder.Path());
            // The two states must stay distinct: IsGoodCopyBehind tells that the spare copy could
            // not be renewed, and IsFailing that the save itself cannot be written. Here the first
            // holds and the second does not.
            Demand(store.IsGoodCopyBehind(), "a good copy that could not be written was not told");
            store.SetInt("coins", 41);
            store.Flush();
            Demand(store.IsGoodCopyBehind() && !store.IsFailing(), "the save and its good copy were not told apart");
            // In the system's words, which say that the disk is full where it is, rather than SQLite's.
            Demand(m_Messages.size() == 1 && m_Messages[0].find(full) != std::string::npos &&
                       m_Messages[0].find("Progress is saved all the same") != std::string::npos,
                   fmt::format("{}", fmt::join(m_Messages, "\n")));
        }
        // And again as the game closes, where it was tried once more, and where folding the journal into the save,
        // which comes first, may be what the disk has no room for.
        Demand(m_Messages.size() == 2 && m_Messages[1].find(std::strerror(EFBIG)) != std::string::npos &&
                   m_Messages[1].find("as the game closed") != std::string::npos,
               fmt::format("{}", fmt::join(m_Messages, "\n")));
    });
    // The failed attempt must leave the older good copy whole. Had the store written over it
    // directly, it would be cut short now.
    EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(40));
    {
        // Started without the limit, the store brings the good copy up to date by itself, before
        // anything is set: the 41 coins in it come from the save.
        const Preferences store(m_Folder.Path());
        EXPECT_FALSE(store.IsFailing());
        EXPECT_FALSE(store.IsGoodCopyBehind());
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
        // The good copy stands in although no replacement can be written. The message must name
        // the file that the disk would not take; ":memory:" is SQLite's name for a database
        // without a file and would tell a player nothing.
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
        // This puts the 40 coins into the file and empties the journal, so the update to 41 that
        // follows is in the journal alone. A reader that ignored the journal would show 40. The
        // files are copied while the writer is open, because closing it would fold the journal
        // into the file and remove it.
        writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        writer.Run("UPDATE prefs SET value = 41");
        // Copied as a backup might be, without the index that finds the newest pages in the journal.
        for (const char* name : {"prefs.db", "prefs.db-wal"}) fs::copy(m_Folder.Path() / name, frozen.Path() / name);
    }
    fs::permissions(frozen.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Both files are opened to reading by others as well, so that the player can read them even
    // when the account is not their owner. What is left to prevent is writing, which the folder
    // does not allow.
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        fs::permissions(frozen.Path() / name, fs::perms::others_read, fs::perm_options::add);
    }
    AsAPlayer(frozen.Path(),
              [&] { Demand(Preferences(frozen.Path()).GetInt("coins") == 41, "an older state was shown"); });
    fs::permissions(frozen.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFolderThatHidesWhetherThereIsASaveIsRefusedRatherThanTakenForANewPlayer) {
    SaveProgress();
    // Its names can be listed, but not looked up.
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without the right to enter the folder, a lookup fails for an existing save just as for an
    // absent one. Starting as if there were none would show a player with 40 coins an empty game,
    // so the start has to stop and ask for access.
    AsAPlayer(m_Folder.Path(), [&] {
        try {
            const Preferences store(m_Folder.Path());
            Demand(false, "a save it could not see was taken for a new player's");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find("cannot be read") != std::string_view::npos &&
                       std::string_view(refusal.what()).find("let this account into the folders on the way") !=
                           std::string_view::npos,
                   refusal.what());
        }
    });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(40));
}

TEST_F(PreferencesTest, AJournalTooShortForASaveIsNoReasonToRefuseAFolderThatCannotBeWritten) {
    SaveProgress();
    // Ten bytes are fewer than the 32 of the journal's header, so no save can be in it, and the
    // file alone is the whole state. The folder is then made unwritable, so the store cannot clear
    // the stray journal away and must read past it.
    m_Folder.Write("prefs.db-wal", "0123456789");
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    AsAPlayer(m_Folder.Path(),
              [&] { Demand(Preferences(m_Folder.Path()).GetInt("coins") == 40, "no save was shown"); });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AGoodCopyOutOfReachStopsTheStartRatherThanBeTakenForDamage) {
    SaveProgress();
    m_Folder.Write("prefs.db", "not a database");
    // The save is ruined and its good copy may well be sound, but this account cannot tell.
    // Treating "not allowed to read" as "damaged" would give up the 40 coins.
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
    // The damaged save stays where it is too. Nothing was moved, so once the good copy can be read
    // again, a new start finds the same situation and can restore from it.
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
    // Unlike in the test before, the good copy is not needed: the journal's header is damaged, but
    // the file itself holds the 40 coins. An unreadable good copy is then no reason to refuse,
    // though it cannot be judged or replaced either.
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::none);
    AsAPlayer(m_Folder.Path(), [&] {
        const Preferences store(m_Folder.Path());
        Demand(store.GetInt("coins") == 40 && store.GetRecovery() == Preferences::Recovery::Restored,
               "the save as it stood did not take the damaged one's place");
    });
    // A new good copy would come with permissions of its own, so finding none at all shows that
    // the old one was not replaced. The comparison after it shows that its bytes are the same.
    EXPECT_EQ(fs::status(m_Folder.Path() / "prefs.db.good").permissions(), fs::perms::none);
    fs::permissions(m_Folder.Path() / "prefs.db.good", fs::perms::owner_read);
    EXPECT_TRUE(m_Folder.Read("prefs.db.good") == goodCopy);
}

TEST_F(PreferencesTest, AFolderThatCannotBeListedKeepsItsGoodCopyAndFinishesARecovery) {
    const fs::path folder = m_Folder.Path() / "unlisted";
    fs::create_directory(folder);
    AsAPlayer(m_Folder.Path(), [&] {
        // Write and execute without read: files can be made and opened by name, but the folder
        // cannot be listed. Whatever the store does to find its files or leftovers must therefore
        // work by known names.
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
        Preferences(folder).SetInt("coins", 40);
        {
            Preferences store(folder);
            Demand(!store.IsGoodCopyBehind(), "the good copy was not brought up to date");
            store.SetInt("coins", 41);
        }
        Demand(SavedValues(folder / "prefs.db.good").at("coins") == Preferences::Value(41), "the good copy is behind");

        std::ofstream(folder / "prefs.db", std::ios::trunc) << "not a database";
        // The first start finds the ruined file and restores 41 coins from the good copy. It then
        // acknowledges the news, so the second start must find nothing left to recover, even
        // though neither could list the folder.
        for (const auto recovery : {Preferences::Recovery::Restored, Preferences::Recovery::None}) {
            Preferences store(folder);
            Demand(store.GetInt("coins") == 41 && store.GetRecovery() == recovery, "the good copy did not take over");
            Demand(!store.IsFailing() && !store.IsGoodCopyBehind(), fmt::format("{}", fmt::join(m_Messages, "\n")));
            store.ForgetRecovery();
        }
    });
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFolderNamedLikeAnAddressIsAFolderAllTheSame) {
    // A folder that the name would lead to, were it read as an address.
    fs::create_directory(m_Folder.Path() / "saves");
    EXPECT_EQ(RunApart([&] {
                  // The name is relative, so the test has to move into its folder. The working
                  // directory belongs to the whole process, which is why this runs apart from the
                  // other tests.
                  Demand(chdir(m_Folder.Path().c_str()) == 0, "the test cannot move to its folder");
                  // The first round reads 0, as the key is absent, and saves 1; the second reads
                  // that 1 and saves 2. A store that wrote to one place and read from another
                  // would fail in the second round.
                  for (const int coins : {1, 2}) {
                      Preferences store("file:saves");
                      Demand(store.GetInt("coins") == coins - 1, "the save was not read back");
                      store.SetInt("coins", coins);
                      store.Flush();
                      Demand(!store.IsFailing(), "the save failed");
                  }
              }),
              Fate::Finished);
    // SQLite can take a name that begins with "file:" as an address, and this one would lead to
    // the folder "saves". That it stays empty shows that the name was used literally for every
    // file.
    EXPECT_THAT(std::vector(fs::directory_iterator(m_Folder.Path() / "saves"), {}), ElementsAre());
    EXPECT_EQ(SavedValues(m_Folder.Path() / "file:saves" / "prefs.db.good").at("coins"), Preferences::Value(2));
}

TEST_F(PreferencesTest, AFolderTooDeepForSQLiteToOpenTheStoresFilesIsRefusedBeforeAnythingIsMade) {
    // The longest name that the store has SQLite open is that of a replacement in the making.
    const std::size_t deepest = Database::LongestName() - std::string_view("/prefs.db.restoring").size();
    fs::path folder = m_Folder.Path();
    while (folder.native().size() < deepest) {
        // Adds parts of at most 100 characters, each with its separator, until the length is
        // exact. With 230 characters to go, the parts are 100, 100 and 27 long, and their three
        // separators make up the rest. Short parts stay clear of the limit that a file system sets
        // on a single name.
        folder /= std::string(std::min<std::size_t>(100, deepest - folder.native().size() - 1), 'a');
    }
    ASSERT_EQ(folder.native().size(), deepest);

    Preferences(folder).SetInt("coins", 40);
    // Ruining the save forces a recovery, which uses prefs.db.restoring, the longest of the names.
    // At this depth it just fits, so the limit is shown to be no tighter than it has to be.
    std::ofstream(folder / "prefs.db", std::ios::trunc) << "not a database";
    {
        const Preferences store(folder);
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        EXPECT_FALSE(store.IsFailing());
    }
    EXPECT_EQ(SavedValues(folder / "prefs.db").at("coins"), Preferences::Value(40));

    // A sibling whose name is one character longer, and so the first length that no longer fits.
    // The refusal must come before the folder is created, as the last check confirms.
    const fs::path deeper = folder.parent_path() / (folder.filename().string() + "b");
    try {
        const Preferences store(deeper);
        ADD_FAILURE() << "a folder too deep was taken";
    } catch (const StartupError& refusal) {
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr(deeper.string()), HasSubstr("lies too deep")));
    }
    EXPECT_FALSE(fs::exists(deeper));
}

TEST_F(PreferencesTest, ADataFolderThatIsALinkStaysTheFolderItLedToAsTheGameStarted) {
    const fs::path mine = m_Folder.Path() / "mine";
    const fs::path theirs = m_Folder.Path() / "theirs";
    const fs::path profile = m_Folder.Path() / "profile";
    Preferences(theirs).SetInt("coins", 99999);
    Preferences(mine).SetInt("coins", 1);
    // The data folder is reached through this link, which leads to one player's save now and to
    // another's before the store closes.
    fs::create_symlink(mine, profile);
    {
        Preferences store(profile);
        store.SetInt("coins", 2);
        store.Flush();
        // Another player's profile is chosen while this game plays on.
        fs::remove(profile);
        fs::create_symlink(theirs, profile);
        // This value is set after the link has changed and is written as the store closes. A store
        // that followed the path again would put the 3 coins, or its good copy, over the other
        // player's 99999.
        store.SetInt("coins", 3);
    }
    for (const char* name : {"prefs.db", "prefs.db.good"}) {
        EXPECT_EQ(SavedValues(theirs / name).at("coins"), Preferences::Value(99999)) << name;
        EXPECT_EQ(SavedValues(mine / name).at("coins"), Preferences::Value(3)) << name;
    }
}

TEST_F(PreferencesTest, ASaveThatIsALinkIsTheFileItNamesWithItsJournalGoodCopyAndLock) {
    const fs::path synced = m_Folder.Path() / "synced";
    const fs::path folder = m_Folder.Path() / "game";
    const fs::path other = m_Folder.Path() / "other";
    Preferences(synced).SetInt("coins", 40);
    for (const fs::path& linked : {folder, other}) {
        fs::create_directory(linked);
        // A relative link is resolved from the folder that holds it, so both links lead to the one
        // save in "synced".
        fs::create_symlink("../synced/prefs.db", linked / "prefs.db");
    }

    // The game is started through the link, yet its journal must appear beside the real file.
    // SQLite names the journal after the path it is given, so beside the link it would be
    // invisible to anyone who opens the save directly.
    KillAGameInPlay(folder);
    ASSERT_TRUE(fs::exists(synced / "prefs.db-wal"));
    {
        const Preferences store(folder);
        EXPECT_EQ(store.GetInt("coins"), 43);
        // One rival comes through a second link and one opens the real folder. All three folders
        // differ in name or place, so a lock that belonged to the data folder alone would let them
        // in; it has to go with the save itself.
        for (const fs::path& second : {other, synced}) {
            try {
                const Preferences rival(second);
                ADD_FAILURE() << "two games ran on one save, from " << second;
            } catch (const StartupError& refusal) {
                EXPECT_THAT(refusal.what(), HasSubstr("another game"));
            }
        }
    }
    EXPECT_EQ(SavedValues(synced / "prefs.db.good").at("coins"), Preferences::Value(43));

    // Damage is set aside where it is, and the link then names the replacement.
    KillAGameInPlay(folder);
    // Opened for reading and writing, the file keeps its contents and a single byte is replaced;
    // opened for writing alone, it would be emptied. Byte 20 lies in the journal's header, so none
    // of its saves can be used.
    std::fstream(synced / "prefs.db-wal", std::ios::in | std::ios::out | std::ios::binary).seekp(20).put('!');
    m_Messages.clear();
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 43);
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("kept as " + (synced / "prefs.db.damaged").string())));
    EXPECT_TRUE(fs::exists(synced / "prefs.db.damaged-wal"));
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db"));
    EXPECT_EQ(SavedValues(synced / "prefs.db").at("coins"), Preferences::Value(43));
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    // The link's folder holds nothing but the lock and the link. The journal, the good copy and
    // the damaged files are all with the save, so another game linked to it finds them too.
    EXPECT_THAT(names, ElementsAre("game.lock", "prefs.db"));
}

TEST_F(PreferencesTest, AGoodCopyLeftBesideTheLinkToASaveIsMovedBesideItAndStandsInForIt) {
    const fs::path synced = m_Folder.Path() / "synced";
    const fs::path folder = m_Folder.Path() / "game";
    // As games kept a linked save before: its good copy beside the link. Killed at each step of the move, the next
    // start finishes it.
    const auto linkSave = [&] {
        // Builds the old arrangement from nothing for each round: the link and a good copy of 40
        // coins in the game's folder, and a ruined save in "synced" with no good copy beside it. A
        // start that looked only beside the save would find nothing to restore.
        fs::remove_all(synced);
        fs::remove_all(folder);
        Preferences(folder).SetInt("coins", 40);
        fs::create_directory(synced);
        fs::rename(folder / "prefs.db", synced / "prefs.db");
        fs::create_symlink(synced / "prefs.db", folder / "prefs.db");
        m_Folder.Write("synced/prefs.db", "damaged");
    };
    // The first round kills the start at its first step, the next at its second, and so on until a
    // start finishes unharmed. Every step is covered in this way without the test knowing how many
    // there are.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        linkSave();
        int steps = 0;
        const Fate fate = RunApart([&] {
            StoreDisk::Watch([&](StoreDisk::Step, const fs::path&, const fs::path&) {
                if (steps++ == step) raise(SIGKILL);
            });
            const Preferences store(folder);
        });
        m_Messages.clear();
        const Preferences store(folder);
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        EXPECT_TRUE(fs::is_symlink(folder / "prefs.db"));
        EXPECT_EQ(SavedValues(synced / "prefs.db.good").at("coins"), Preferences::Value(40));
        // Finished means that the count has gone past the last step. Stopping at a failure as well
        // keeps the loop from repeating the same complaint, or from going on for ever if a start
        // is killed each time.
        if (fate == Fate::Finished || HasFailure()) break;
    }
}

TEST_F(PreferencesTest, ASaveThatLinksOutOfReachIsRefusedRatherThanSetAside) {
    const fs::path closed = m_Folder.Path() / "closed";
    const fs::path folder = m_Folder.Path() / "game";
    Preferences(closed).SetInt("coins", 40);
    fs::create_directory(folder);
    fs::create_symlink(closed / "prefs.db", folder / "prefs.db");
    // The link can be read, but the folder it leads into cannot be entered, so nobody can tell
    // whether the save there is sound. Moving the link aside would cut the player off from 40
    // coins that are intact.
    fs::permissions(closed, fs::perms::owner_read);
    AsAPlayer(m_Folder.Path(), [&] {
        try {
            const Preferences store(folder);
            Demand(false, "a save out of reach was taken for damage");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find("prefs.db: Permission denied") != std::string_view::npos,
                   refusal.what());
        }
    });
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "prefs.db.damaged")));
}

TEST_F(PreferencesTest, ASaveThatLinksToNothingIsRefusedAndPlayedOnceItIsBack) {
    const fs::path drive = m_Folder.Path() / "drive";
    const fs::path folder = m_Folder.Path() / "game";
    Preferences(drive).SetInt("coins", 40);
    fs::create_directory(folder);
    fs::create_symlink(drive / "prefs.db", folder / "prefs.db");
    const fs::path unplugged = m_Folder.Path() / "unplugged";
    // Renaming the folder away makes the link lead nowhere, as when a drive is not connected.
    fs::rename(drive, unplugged);
    // The second attempt shows that the first left nothing behind that changes the answer, such as
    // a new save or a link set aside. The listing below finds the link alone, without even a lock
    // file.
    for (int start = 0; start < 2; ++start) {
        try {
            const Preferences store(folder);
            ADD_FAILURE() << "a save on a drive that is not there was taken for damage";
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr((drive / "prefs.db").string()), HasSubstr("not there")));
        }
    }
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_THAT(names, ElementsAre("prefs.db"));
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db"));

    // With the folder back, the same link leads to the same save, and the game starts with its 40
    // coins and no word of a recovery.
    fs::rename(unplugged, drive);
    const Preferences store(folder);
    EXPECT_EQ(store.GetInt("coins"), 40);
    EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::None);
}

TEST_F(PreferencesTest, ASaveWithASecondNameIsRefusedWithWhatToDo) {
    const fs::path common = m_Folder.Path() / "common";
    Preferences(common).SetInt("coins", 40);
    for (const char* name : {"a", "b"}) {
        fs::create_directory(m_Folder.Path() / name);
        // Hard links give one file several equal names. SQLite names a journal after the path it
        // opened, so a game that came by one name would not see the journal made by another, and
        // two of them could spoil the save between them.
        fs::create_hard_link(common / "prefs.db", m_Folder.Path() / name / "prefs.db");
    }
    // Each of the three names is tried, including the first, since the count of names belongs to
    // the file and none of them is the real one. The message suggests a symbolic link, which the
    // store can follow to a single place.
    for (const char* name : {"a", "b", "common"}) {
        try {
            const Preferences store(m_Folder.Path() / name);
            ADD_FAILURE() << "a save with three names was played from " << name;
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr("3 names"), HasSubstr("ln -s")));
        }
    }
    EXPECT_FALSE(fs::exists(common / "prefs.db-wal"));
}

TEST_F(PreferencesTest, ADataFolderThatLeadsNowhereIsRefused) {
    // The first link leads to a folder on a drive that is not there; the other two lead to each
    // other. The data folder asked for lies below the link, so this concerns a folder on the way
    // and not the save itself.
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
    // Creating the folders that the link names would have started an empty game in the place where
    // the drive belongs.
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "drive"));
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhereverTheSaveCanBeWritten) {
    // Each entry makes the usual lock file hard to find or to use. An account that can write the
    // save must get a lock all the same, since going on without one would let a second game in.
    const std::pair<const char*, std::function<void(const fs::path&)>> folders[] = {
        {"one that cannot be listed",
         [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec); }},
        {"a folder in the lock's place", [](const fs::path& folder) { fs::create_directory(folder / "game.lock"); }},
        {"a pipe in the lock's place", [](const fs::path& folder) { mkfifo((folder / "game.lock").c_str(), 0600); }},
        {"a socket in the lock's place", [](const fs::path& folder) { MakeSocket(folder / "game.lock"); }},
    };
    for (int number = 0; const auto& [what, make] : folders) {
        SCOPED_TRACE(what);
        const fs::path folder = m_Folder.Path() / std::to_string(number++);
        fs::create_directory(folder);
        make(folder);
        AsAPlayer(m_Folder.Path(), [&] {
            // The first game stays open while the second starts, and proves with a flush that it
            // can save. The second must then be refused in words that speak of another game, not
            // of the odd thing at game.lock.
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
        fs::permissions(folder, fs::perms::owner_all);
    }
}

/// Starts a game on each folder at the same moment, each saving and then playing on as the others start, and tells
/// how each ended: 1 playing, 2 refused as a second game, anything else a fault.
std::multiset<int> StartAtOnce(const std::vector<fs::path>& folders) {
    // The number is shared between the processes. An ordinary variable would be copied at the
    // fork, and the games would not see the parent open the gate.
    const SharedNumber gate = ShareNumber(0);
    std::vector<pid_t> games;
    for (const fs::path& folder : folders) {
        const pid_t game = fork();
        if (game != 0) {
            games.push_back(game);
            continue;
        }
        // Spinning on the gate keeps every game ready, so that they start much closer together
        // than the forks that made them.
        while (__atomic_load_n(gate.get(), __ATOMIC_ACQUIRE) == 0) {
        }
        // 3 remains when the store opened but could not save, and 4 is a refusal for a reason
        // other than a second game, which is printed since the exit status cannot carry it.
        int outcome = 3;
        try {
            Preferences store(folder);
            store.SetInt("coins", 1);
            store.Flush();
            if (!store.IsFailing()) outcome = 1;
            // Playing still as the others start.
            usleep(20'000);
        } catch (const StartupError& refusal) {
            outcome = std::string_view(refusal.what()).find("another game") != std::string_view::npos ? 2 : 4;
            if (outcome == 4) fprintf(stderr, "%s\n", refusal.what());
        }
        // _exit leaves at once, without the destructors of the objects copied from the parent, so
        // the game does not clean up the test's folder. Its own store was closed when the try
        // block ended.
        _exit(outcome);
    }
    __atomic_store_n(gate.get(), 1, __ATOMIC_RELEASE);
    std::multiset<int> outcomes;
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        // A game that was killed counts as its signal number below zero, -9 for SIGKILL, so it
        // cannot be mistaken for an exit status. The multiset sorts the outcomes, so it does not
        // matter which game won.
        outcomes.insert(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
    }
    return outcomes;
}

TEST_F(PreferencesTest, OfTwoGamesStartedAtOnceOnAnOddLockFileOnePlaysAndTheOtherIsRefused) {
    for (int pair = 0; pair < 40; ++pair) {
        Empty();
        // A folder stands where the lock file goes, so both games have to clear it away at the
        // same moment. One could move the other's fresh lock instead, and both would play. Such a
        // moment is easily missed, hence the 40 pairs.
        fs::create_directories(m_Folder.Path() / "game.lock" / "inside");
        ASSERT_THAT(StartAtOnce({m_Folder.Path(), m_Folder.Path()}), ElementsAre(1, 2)) << "pair " << pair;
    }
}

TEST_F(PreferencesTest, AGameOnALinkToANewPlayersSaveStartedWithThemNeverSetsTheLinkAside) {
    const fs::path player = m_Folder.Path() / "player";
    const fs::path linked = m_Folder.Path() / "linked";
    for (int round = 0; round < 30; ++round) {
        Empty();
        fs::create_directories(player);
        fs::create_directories(linked);
        // The link leads nowhere until the player's own game has made its save, so the linked game
        // may start before, during or after that.
        fs::create_symlink("../player/prefs.db", linked / "prefs.db");
        const std::multiset<int> outcomes = StartAtOnce({player, linked});
        // Exactly one game plays. The other may be refused as a second game, 2, or because its
        // link leads nowhere yet, 4. It may not end as 3, which would mean that it got in beside
        // the first without being able to save.
        ASSERT_EQ(outcomes.count(1), 1U) << "round " << round << ": " << fmt::format("{}", fmt::join(outcomes, " "));
        ASSERT_FALSE(outcomes.contains(3)) << "round " << round;
        ASSERT_TRUE(fs::is_symlink(linked / "prefs.db")) << "round " << round;
        ASSERT_FALSE(fs::exists(fs::symlink_status(linked / "prefs.db.damaged"))) << "round " << round;
    }
}

TEST_F(PreferencesTest, ASecondGameIsRefusedEvenOnceTheLockFileIsDeleted) {
    const std::pair<const char*, std::function<void()>> folders[] = {
        {"a new player's", [] {}},
        {"one with a save", [&] { SaveProgress(); }},
        // Its lock must move to the file that takes its place.
        {"one whose save is restored",
         [&] {
             SaveProgress();
             m_Folder.Write("prefs.db", "not a database");
         }},
    };
    for (const auto& [what, make] : folders) {
        SCOPED_TRACE(what);
        Empty();
        make();
        Preferences first(m_Folder.Path());
        // The first game keeps its hold on the deleted file, but a second would create a new
        // game.lock and lock that without trouble. The refusal must therefore rest on something
        // besides this file.
        fs::remove(m_Folder.Path() / "game.lock");
        try {
            const Preferences second(m_Folder.Path());
            ADD_FAILURE() << "two games ran on one save";
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("another game"));
        }
        // The first game must still be able to save, so neither the loss of its lock file nor the
        // refused start has disturbed it.
        first.SetInt("coins", 41);
        first.Flush();
        EXPECT_FALSE(first.IsFailing());
    }
}

TEST_F(PreferencesTest, AGameThatFoundItsFolderUnwritableNeverWritesThereEvenOnceItIs) {
    SaveProgress();
    fs::remove(m_Folder.Path() / "game.lock");
    // Without the right to write here, the reader can create no lock file, so it starts as a mere
    // reader of the save.
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    AsAPlayer(m_Folder.Path(), [&] {
        Preferences reader(m_Folder.Path());
        Demand(reader.GetInt("coins") == 40, "the save was not read");
        fs::permissions(m_Folder.Path(), fs::perms::owner_all);
        // The folder is writable again while the reader still runs. As the reader holds no lock,
        // the second game starts and becomes the one that may save.
        Preferences writer(m_Folder.Path());
        writer.SetInt("coins", 41);
        writer.Flush();
        Demand(!writer.IsFailing(), "the game that holds the folder cannot save");
        // The reader could now write as far as permissions go. It must refuse, because it would be
        // saving beside a game that holds the lock, with values it read before that game's
        // changes; its 1 coin would replace 41.
        reader.SetInt("coins", 1);
        reader.Flush();
        Demand(reader.IsFailing(), "a game that took no lock saved");
    });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db").at("coins"), Preferences::Value(41));
    EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(41));
}

TEST_F(PreferencesTest, ASaveFileThePlayerCannotWriteIsSetAsideForACopyOfTheirOwn) {
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        SCOPED_TRACE(name);
        Empty();
        KillInPlay();
        // As a copy put back by another account leaves it.
        fs::permissions(m_Folder.Path() / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Kept for comparison: the file that could not be written must be found unchanged under
        // the name it is set aside by.
        const std::string file = m_Folder.Read(name);
        AsAPlayer(m_Folder.Path(), [&] {
            {
                Preferences store(m_Folder.Path());
                Demand(store.GetInt("coins") == 43, "the newest state was not shown");
                const std::string told = fmt::format("{}", fmt::join(m_Messages, "\n"));
                Demand(
                    m_Messages.size() == 1 &&
                        told.find((m_Folder.Path() / name).string() + " could not be written") != std::string::npos &&
                        told.find("kept as " + (m_Folder.Path() / "prefs.db.damaged").string()) != std::string::npos,
                    told);
                // The copy is made from the newest state, 43 coins with the journal included, so
                // nothing is lost. The log says that files were set aside, but there is no
                // recovery for the player to be told of.
                Demand(store.GetRecovery() == Preferences::Recovery::None, "the player was told of a loss");
                store.SetInt("coins", 44);
                store.Flush();
                Demand(!store.IsFailing(), "the save still fails");
            }
            Demand(Preferences(m_Folder.Path()).GetInt("coins") == 44, "the save was not kept");
        });
        EXPECT_TRUE(m_Folder.Read(std::string(name).replace(0, 8, "prefs.db.damaged")) == file);
        EXPECT_EQ(GoodCopy().at("coins"), Preferences::Value(44));
        m_Messages.clear();
    }
}

TEST_F(PreferencesTest, OfGamesStartedAtOnceOnASaveThePlayerCannotWriteOneTakesItOverAndTheOthersAreRefused) {
    const fs::path common = m_Folder.Path() / "common";
    // Two links to one save, each used by two games, so that the four meet both in the same folder
    // and from different ones.
    const std::vector<fs::path> folders = {m_Folder.Path() / "a", m_Folder.Path() / "b", m_Folder.Path() / "a",
                                           m_Folder.Path() / "b"};
    for (int round = 0; round < 15; ++round) {
        Empty();
        Preferences(common).SetInt("coins", 40);
        for (const char* name : {"a", "b"}) {
            fs::create_directory(m_Folder.Path() / name);
            fs::create_symlink("../common/prefs.db", m_Folder.Path() / name / "prefs.db");
        }
        fs::permissions(common / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        AsAPlayer(m_Folder.Path(), [&] {
            // One writes; each other is refused or, come in while the first took the save over, only reads and says
            // that it cannot save: a machine under load still lets one in now and then.
            const std::multiset<int> outcomes = StartAtOnce(folders);
            // With one game playing and three that ended as 2 or 3, nothing is left over for any
            // other outcome. A second 1 would mean that two games each made a copy and saved to
            // it.
            Demand(outcomes.count(1) == 1 && outcomes.count(2) + outcomes.count(3) == 3,
                   fmt::format("round {}: {}", round, fmt::join(outcomes, " ")));
        });
        if (HasFailure()) break;
    }
}

TEST_F(PreferencesTest, ACopyOfTheirOwnCutShortByAKillIsFinishedAtTheNextStart) {
    KillInPlay();
    // One file that the player cannot write, here the index, is enough to make the store take the
    // save over. That gives the start the move of prefs.db.restoring at which it is then killed.
    fs::permissions(m_Folder.Path() / "prefs.db-shm", fs::perms::owner_read);
    AsAPlayer(m_Folder.Path(), [&] {
        Demand(RunApart([&] {
                   StoreDisk::Watch([&](StoreDisk::Step step, const fs::path&, const fs::path& source) {
                       if (step == StoreDisk::Step::Rename && source.filename() == "prefs.db.restoring") raise(SIGKILL);
                   });
                   const Preferences store(m_Folder.Path());
               }) == Fate::Killed,
               "the start was not killed");
        m_Messages.clear();
        const Preferences store(m_Folder.Path());
        const std::string told = fmt::format("{}", fmt::join(m_Messages, "\n"));
        Demand(store.GetInt("coins") == 43 && store.GetRecovery() == Preferences::Recovery::None, told);
        // The store uses prefs.db.restoring for recoveries as well, so the next start has to tell
        // the two apart. It must speak of a copy of the save, not of a recovery, and GetRecovery
        // must say None, as all 43 coins are there.
        Demand(told.find("recovered") == std::string::npos && told.find("copy of the save") != std::string::npos, told);
        Demand(!store.IsFailing(), "the save fails");
    });
}

TEST_F(PreferencesTest, ASaveThatCannotBeWrittenSaysWhatCanHelpRatherThanToStartAgain) {
    const fs::path folder = m_Folder.Path() / "game";
    const fs::path elsewhere = m_Folder.Path() / "elsewhere";
    // Takes away the write permission of everyone and leaves the other permissions as they are, so
    // the save can still be found and read.
    const auto readOnly = [](const fs::path& name) {
        fs::permissions(name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    };
    // Where the save is, the folder that cannot be written, and how to make it so.
    const std::tuple<const char*, std::function<void()>, fs::path> saves[] = {
        {"in a data folder that cannot be written",
         [&] {
             // The lock left by the last session is removed, so the start cannot simply use it and
             // has to cope with a folder where it can create nothing.
             fs::remove(folder / "game.lock");
             readOnly(folder);
         },
         folder},
        {"linked into a folder that cannot be written",
         [&] {
             // The save and its good copy move together and a link takes the save's place. The
             // folder to blame is then the one the link leads into, although the game's own folder
             // can be written.
             fs::rename(folder / "prefs.db", elsewhere / "prefs.db");
             fs::rename(folder / "prefs.db.good", elsewhere / "prefs.db.good");
             fs::create_symlink(elsewhere / "prefs.db", folder / "prefs.db");
             readOnly(elsewhere / "prefs.db");
             readOnly(elsewhere);
         },
         elsewhere},
    };
    for (const auto& [where, make, blamed] : saves) {
        SCOPED_TRACE(where);
        fs::create_directories(elsewhere);
        Preferences(folder).SetInt("coins", 40);
        make();
        AsAPlayer(m_Folder.Path(), [&] {
            m_Messages.clear();
            {
                Preferences store(folder);
                Demand(store.IsFailing(), "a save that cannot be written is not told as the game starts");
                store.SetInt("coins", 41);
                store.Flush();
                // The game goes on with the 41 coins in memory even though they do not reach the
                // disk, and IsFailing tells that they did not.
                Demand(store.IsFailing() && store.GetInt("coins") == 41, "a save that cannot be written was written");
            }
            // Nor does the game's end try a good copy, which would say that the save itself is whole.
            const std::string told = fmt::format("{}", fmt::join(m_Messages, "\n"));
            // One message must cover the start, the failed flush and the close. It names the
            // folder to blame and someone who can help, and it must not promise further attempts
            // or say that progress was saved, as neither would be true here.
            Demand(m_Messages.size() == 1 &&
                       told.find("could not write the folder " + blamed.string()) != std::string::npos &&
                       told.find("administrator") != std::string::npos &&
                       told.find("keep trying") == std::string::npos &&
                       told.find("saved all the same") == std::string::npos,
                   told);
        });
        // The permissions come back before the folders are deleted, since removing a file needs
        // the right to write the folder it is in.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(elsewhere, fs::perms::owner_all);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
    }
}

TEST_F(PreferencesTest, ARollbackJournalBesideTheSaveIsSetAsideRatherThanPlayedIntoIt) {
    const TemporaryFolder elsewhere;
    // SQLite plays a rollback journal back into the database whose name it carries, when that is
    // opened. One that belongs to another file would overwrite the save's pages with foreign ones,
    // so the store has to move it before SQLite sees it.
    const std::string journal = HotJournalOfAnotherFile(elsewhere.Path());
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"with saves in its log", [&] { KillInPlay(); }},
        {"closed cleanly",
         [&] {
             // A second session raises the coins to 43, so that both cases expect the same number,
             // one from the log of a killed game and one from a file closed cleanly.
             SaveProgress();
             Preferences(m_Folder.Path()).SetInt("coins", 43);
         }},
    };
    for (const auto& [what, make] : saves) {
        SCOPED_TRACE(what);
        Empty();
        make();
        m_Folder.Write("prefs.db-journal", journal);
        m_Messages.clear();
        {
            Preferences store(m_Folder.Path());
            EXPECT_EQ(store.GetInt("coins"), 43);
            EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::None);
            EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("prefs.db-journal belongs to no save of this game")));
            store.SetInt("coins", 44);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
        }
        // The journal is kept byte for byte under its own name with .damaged added, because it may
        // still matter to the file it came from.
        EXPECT_EQ(m_Folder.Read("prefs.db-journal.damaged"), journal);
        EXPECT_FALSE(fs::exists(m_Folder.Path() / "prefs.db-journal"));
        // As SQLite itself opens it for writing.
        EXPECT_THAT(KeysOnDisk(), Contains("coins"));
        EXPECT_EQ(SavedValues(m_Folder.Path() / "prefs.db.good").at("coins"), Preferences::Value(44));
    }

    // Where it cannot be moved, the player is told to.
    Empty();
    KillInPlay();
    m_Folder.Write("prefs.db-journal", journal);
    fs::remove(m_Folder.Path() / "game.lock");
    // In a folder that cannot be written, the journal cannot be moved out of the way. Reading the
    // save beside it is no way out, as SQLite would want to play it back first, so the start is
    // refused with the advice to move it.
    fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    AsAPlayer(m_Folder.Path(), [&] {
        try {
            const Preferences store(m_Folder.Path());
            Demand(false, "a save beside a journal that could not be moved was read");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find("prefs.db-journal belongs to no save of this game") !=
                           std::string_view::npos &&
                       std::string_view(refusal.what()).find("move it out of the folder") != std::string_view::npos,
                   refusal.what());
        }
    });
    fs::permissions(m_Folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, ASaveFileThePlayerCannotReadIsRefusedByNameWithWhatToDo) {
    // For the save or its journal, being unreadable is reason enough to refuse. Leaving out an
    // unreadable journal would quietly show 40 coins instead of 43.
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db.good"}) {
        SCOPED_TRACE(name);
        Empty();
        KillInPlay();
        // Only a damaged save needs its good copy.
        if (name == std::string_view("prefs.db.good")) m_Folder.Write("prefs.db", "not a database");
        fs::permissions(m_Folder.Path() / name, fs::perms::none);
        AsAPlayer(m_Folder.Path(), [&] {
            try {
                const Preferences store(m_Folder.Path());
                Demand(false, "a save that could not be read was played");
            } catch (const StartupError& refusal) {
                const std::string_view told = refusal.what();
                Demand(told.find((m_Folder.Path() / name).string() + ": Permission denied") != std::string::npos &&
                           told.find("let this account read it again") != std::string::npos,
                       refusal.what());
            }
        });
        // A file that cannot be read is not a damaged one, so nothing may have been moved. With
        // the permission given back, the save is as it was.
        EXPECT_THAT(SetAside(), ElementsAre());
    }
}

TEST_F(PreferencesTest, ASaveFileThePlayerCanNeitherWriteNorMoveIsRefusedByName) {
    // The save has to belong to another account than the one that plays, and giving the player
    // such a file takes root; without it, the account would own the file and could move it.
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave the player a file they cannot move";
    // A folder that all may write, but where only the owner of a file may move it.
    const fs::path common = m_Folder.Path() / "common";
    Preferences(common).SetInt("coins", 40);
    fs::permissions(m_Folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(common, fs::perms::all | fs::perms::sticky_bit);
    // The lock file belongs to the account that made the save. Removing it lets the player create
    // one, so that the start gets as far as the save and is refused for that.
    fs::remove(common / "game.lock");
    const fs::path player = m_Folder.Path() / "player";
    fs::create_directory(player);
    AsAPlayer(player, [&] {
        try {
            // Elsewhere, a save that cannot be written is moved aside for a copy. The sticky bit
            // forbids the move here, so neither way is open and the message has to name the file.
            const Preferences store(common);
            Demand(false, "a save that could not be written was played");
        } catch (const StartupError& refusal) {
            Demand(std::string_view(refusal.what()).find((common / "prefs.db").string() + " cannot be written") !=
                       std::string_view::npos,
                   refusal.what());
        }
    });
    EXPECT_EQ(SavedValues(common / "prefs.db").at("coins"), Preferences::Value(40));
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    // Held until the end of the test, so the second store meets it while it is still open, in the
    // same process as well as on the same folder.
    const Preferences first(m_Folder.Path());
    EXPECT_THROW(Preferences{m_Folder.Path()}, StartupError);
}

}  // namespace
}  // namespace brindlemar
