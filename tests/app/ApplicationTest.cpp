/*
 * Boots whole games through Playtest and checks what start-up, a single frame and a line of the
 * driver's language leave behind.
 */
#include <gmock/gmock.h>

#include "engine/Device.h"
#include "engine/scene/Scene.h"
#include "platform/StartupError.h"
#include "platform/store/Database.h"
#include "playtest/Command.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Application, BootsIntoTheGameAndCommitsEachFramesWrites) {
    Playtest game;
    EXPECT_EQ(Engine::Current().GetScene().Name(), "Game");

    Device::Store().SetInt("Probe", 7);
    game.Step();
    int rows = 0;
    // Opened beside the running game, a second connection sees only what is committed, so one row
    // proves that Step ended its transaction.
    Database(game.DataFolder() / "prefs.db", Database::Access::ReadWrite)
        .Run("SELECT 1 FROM prefs WHERE key = 'Probe'", {}, [&](Database::Row) { ++rows; });
    EXPECT_EQ(rows, 1);

    game.Restart();
    EXPECT_EQ(Device::Store().GetInt("Probe"), 7);
    EXPECT_THAT(game.TakeErrors(), ElementsAre());
}

TEST(Application, RefusesASceneOrAConfigurationThatIsNotThere) {
    // "Game" is a real scene, the one booted above, yet it is refused when asked for by name.
    for (const char* scene : {"Nowhere", "../templates/managers/quests", "Game"}) {
        EXPECT_THROW(Playtest({.options = {.scene = scene}}), StartupError) << scene;
    }
    EXPECT_THROW(Playtest({.options = {.remoteConfigFile = "nowhere.json"}}), StartupError);
}

TEST(Driver, AnswersEveryLineAndPassesOnWhatTheGameLogged) {
    // The lone brace is broken JSON. Its error comes out with the first command and is gone by the
    // second, so each error is handed over once.
    Playtest game({.remoteConfig = "{"});
    EXPECT_THAT(Command::Run(game, "clock \"2026-03-02 00:00:01\"")["errors"].dump(), HasSubstr("is not valid JSON"));
    EXPECT_EQ(Command::Run(game, "wait 2"), Json::parse(R"({"ok": true, "errors": []})"));
    // One second past midnight plus the two waited.
    EXPECT_EQ(Device::Now().Text(), "2026-03-02 00:00:03");

    // "nan" has a case of its own because common number parsers accept it.
    for (const char* line : {"dance", "wait", "wait soon", "wait nan", "tap 1", "tap No.Handler", "clock noon"}) {
        EXPECT_EQ(Command::Run(game, line)["ok"], false) << line;
    }
}

}  // namespace
}  // namespace brindlemar
