#include <csignal>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "playtest/soak/Process.h"
#include "support/SavedValues.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

/// What a save holds after a restore of which the player has not been told yet.
const auto kUntoldRestore = Pair(Preferences::kRecoveryKey, Preferences::Value(1));

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Log::Redirect([this](Log::Severity, std::string_view message) { m_Messages.emplace_back(message); });
    }
    ~PreferencesTest() override { Log::Redirect({}); }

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

    Preferences::Values GoodCopy() const { return SavedValues(m_Folder.Path() / "prefs.db.good"); }

    /// The names of what was set aside, and what they are.
    std::map<std::string, fs::file_type> SetAside() const {
        std::map<std::string, fs::file_type> aside;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder.Path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.db.damaged")) aside.emplace(name, entry.symlink_status().type());
        }
        return aside;
    }

    TemporaryFolder m_Folder;
    std::vector<std::string> m_Messages;
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirTypeAndNoOther) {
    {
        Preferences store(m_Folder.Path());
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("text", "12");
    }
    OpenFile().Run("INSERT INTO prefs VALUES ('huge', 1 << 40), ('null', NULL), (NULL, 1)");

    const Preferences store(m_Folder.Path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), "12");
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
    EXPECT_THAT(KeysOnDisk(), ElementsAre("old"));
    store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("new"));
}

TEST_F(PreferencesTest, FailedWritesAreReportedOnceAndTriedAgain) {
    Preferences store(m_Folder.Path());
    store.SetInt("a", 1);
    store.Flush();
    OpenFile().Run(
        "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'c' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    for (int frame = 0; frame < 200; ++frame) store.EndFrame();
    EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a"));

    OpenFile().Run("DROP TRIGGER full");
    for (int frame = 0; frame < 60; ++frame) store.EndFrame();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a", "b", "c"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyStandsIn) {
    Preferences(m_Folder.Path()).SetInt("coins", 40);
    const std::string truncated = m_Folder.Read("prefs.db").substr(0, 5000);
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

TEST_F(PreferencesTest, AFirstStartCutShortBeforeItsTableIsMadeLeavesANewPlayer) {
    // What a kill leaves once the file is opened, and once it is switched to its journal.
    const std::function<void(Database&)> cutsShort[] = {[](Database&) {},
                                                        [](Database& file) { file.Run("PRAGMA journal_mode = WAL"); }};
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
        fs::remove(m_Folder.Path() / "prefs.db.good");
    }
}

TEST_F(PreferencesTest, AMissingFileGivesWayToTheGoodCopyWhichNoSessionOverwrites) {
    SaveProgress();
    fs::rename(m_Folder.Path() / "prefs.db", m_Folder.Path() / "prefs.db.damaged");
    {
        Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::Restored);
        store.SetInt("gems", 3);
    }
    EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40)),
                                        Pair("gems", Preferences::Value(3))));
    EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), 40);
    EXPECT_THAT(SetAside(), ElementsAre(Pair("prefs.db.damaged", fs::file_type::regular)));
}

TEST_F(PreferencesTest, WhatARecoveryFoundIsToldUntilThePlayerHasSeenIt) {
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
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), outcome);
        {
            Preferences told(m_Folder.Path());
            EXPECT_EQ(told.GetRecovery(), outcome);
            told.ForgetRecovery();
            EXPECT_EQ(told.GetRecovery(), Preferences::Recovery::None);
        }
        EXPECT_EQ(Preferences(m_Folder.Path()).GetRecovery(), Preferences::Recovery::None);
        EXPECT_EQ(Preferences(m_Folder.Path()).GetInt("coins"), outcome == Preferences::Recovery::Restored ? 40 : 0);
    }
}

TEST_F(PreferencesTest, ASoundFileThatIsNotASaveOfOursIsDamage) {
    SaveProgress();
    const std::vector<const char*> foreigners[] = {
        {"CREATE TABLE prefs(key TEXT, value)", "INSERT INTO prefs VALUES ('coins', 1), ('coins', 2)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note)", "INSERT INTO prefs VALUES ('coins', 1, '')"},
        {"CREATE TABLE stash(key TEXT PRIMARY KEY, value)", "CREATE VIEW prefs AS SELECT * FROM stash"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
         "CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK (value < 10))", "INSERT INTO prefs VALUES ('coins', 1)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "CREATE TABLE notes(text)"},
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
            store.SetInt("coins", 41);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
            store.SetInt("coins", 40);
        }
        EXPECT_THAT(GoodCopy(), ElementsAre(kUntoldRestore, Pair("coins", Preferences::Value(40))));
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("is kept as")));
    }
    EXPECT_EQ(SetAside().size(), std::size(foreigners));
}

TEST_F(PreferencesTest, WhatIsNoFileIsSetAsideLikeADamagedOne) {
    SaveProgress();
    const fs::path file = m_Folder.Path() / "prefs.db";
    const std::pair<std::function<void()>, fs::file_type> oddities[] = {
        {[&] { fs::create_symlink(m_Folder.Path() / "nowhere", file); }, fs::file_type::symlink},
        {[&] { fs::create_directory(file); }, fs::file_type::directory},
        {[&] { mkfifo(file.c_str(), 0600); }, fs::file_type::fifo},
    };
    for (const auto& [make, type] : oddities) {
        fs::remove(file);
        make();
        m_Messages.clear();
        const Preferences store(m_Folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 40);
        EXPECT_THAT(m_Messages, ElementsAre(HasSubstr("is kept as")));
        EXPECT_THAT(SetAside(), Contains(Pair(StartsWith("prefs.db.damaged"), type)));
    }
}

/// Root may write anywhere, so a game that finds itself root plays as nobody to meet a folder it cannot write.
void AsAPlayer(const std::function<void()>& play) {
    constexpr uid_t kNobody = 65534;
    const Fate fate = RunApart([&] {
        if (geteuid() == 0) {
            Demand(setgid(kNobody) == 0 && setuid(kNobody) == 0, "the player's account cannot be taken");
            // So that the leak checker can still look at the process.
            prctl(PR_SET_DUMPABLE, 1);
        }
        play();
    });
    EXPECT_EQ(fate, Fate::Finished);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenShowsTheNewestStateOrNone) {
    const TemporaryFolder frozen;
    {
        Database writer(m_Folder.Path() / "prefs.db", Database::Access::ReadWrite);
        writer.Run("PRAGMA journal_mode = WAL");
        writer.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        writer.Run("INSERT INTO prefs VALUES ('coins', 40)");
        writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        writer.Run("UPDATE prefs SET value = 41");
        // Copied as a backup might be, without the index that finds the newest pages in the journal.
        for (const char* name : {"prefs.db", "prefs.db-wal"}) fs::copy(m_Folder.Path() / name, frozen.Path() / name);
    }
    fs::permissions(frozen.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        fs::permissions(frozen.Path() / name, fs::perms::others_read, fs::perm_options::add);
    }
    AsAPlayer([&] {
        try {
            Demand(Preferences(frozen.Path()).GetInt("coins") == 41, "an older state was shown");
        } catch (const StartupError& refusal) {
            fmt::print(stderr, "refused: {}\n", refusal.what());
        }
    });
    fs::permissions(frozen.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFolderThatHidesWhetherThereIsASaveIsRefusedRatherThanTakenForANewPlayer) {
    SaveProgress();
    // Its names can be listed, but not looked up.
    fs::permissions(m_Folder.Path(), fs::perms::owner_all | fs::perms::others_read);
    AsAPlayer([&] {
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

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    const Preferences first(m_Folder.Path());
    EXPECT_THROW(Preferences{m_Folder.Path()}, StartupError);
}

}  // namespace
}  // namespace brindlemar
