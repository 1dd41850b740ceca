#include <gmock/gmock.h>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StartupError.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
        EXPECT_THAT(KeysOnDisk(), ElementsAre("coins"));
    }
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    const Preferences first(m_Folder.Path());
    EXPECT_THROW(Preferences{m_Folder.Path()}, StartupError);
}

}  // namespace
}  // namespace brindlemar
