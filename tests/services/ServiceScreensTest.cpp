/*
 * Plays the privacy and debug screens as a user would, by tapping handlers, pressing keys and
 * typing, then looks at what is on show or on disk. The privacy test follows one analytics file
 * across a restart, and the debug tests open the screen with F1 over another view.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "services/ZephraTavik.h"
#include "services/screens/CustomDebugger.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

auto Shows(const char* text) {
    return Contains(Field(&Sight::SeenText::text, text));
}

TEST(PrivacyScreen, ItsSwitchStopsTheRecordingForGood) {
    // Declared before the game so that it outlives it, and the restarted game finds the same
    // files.
    const TemporaryFolder folder;
    Playtest game({.options = {.dataFolder = folder.Path()}});
    ZephraTavik::TrackFunnel("Test", "before");
    ZephraTavik::ShowGDPRSettings();
    game.Wait(1);
    ASSERT_TRUE(game.Tap("PrivacyScreen.OnAnalyticsToggle"));
    ASSERT_TRUE(game.Tap("PrivacyScreen.OnCloseButton"));
    game.Wait(1);
    EXPECT_THAT(Sight::Views(), Not(Contains("PrivacyScreen")));

    game.Restart();
    // Tracked while the switch is still off from before the restart, so it must not reach the
    // file. The next tap on the switch turns recording on again.
    ZephraTavik::TrackFunnel("Test", "meanwhile");
    ZephraTavik::ShowGDPRSettings();
    game.Wait(1);
    ASSERT_TRUE(game.Tap("PrivacyScreen.OnAnalyticsToggle"));
    ZephraTavik::TrackFunnel("Test", "after");
    EXPECT_THAT(folder.Read("analytics.jsonl"), testing::ContainsRegex("before.*after"));
    EXPECT_THAT(folder.Read("analytics.jsonl"), Not(testing::HasSubstr("meanwhile")));
}

class Greeter : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Greeter"; }
    int GetOrderIndex() const override { return -1; }

    void SetupScreen(DebugPage& screen) override {
        screen.Label("Guest");
        // The setter keeps four characters, so what is stored can be shorter than what was typed.
        screen.InputField(
            "Name", "Nobody", [this](const std::string& text) { m_Name = text.substr(0, 4); },
            [this] { return m_Name; });
        screen.Button("Greet", [this] { greeted.push_back(m_Name); });
    }

    std::vector<std::string> greeted;

private:
    std::string m_Name = "B";
};

TEST(DebugScreen, OpensOnlyForTesters) {
    Playtest game;
    game.Key("F1");
    EXPECT_THAT(Sight::Views(), Not(Contains("DebugScreen")));
}

TEST(DebugScreen, RunsItsPagesOverAnySceneAndCoversWhatIsBehind) {
    Playtest game({.options = {.isDebugEnabled = true}});
    // The page is added before the scene changes and read afterwards, so the debug screen has to
    // survive the load.
    const Greeter& page = Scenes::FindByType("DebugScreen").at(0)->Object().Add<Greeter>();
    Scenes::Load("Game");
    game.Step();
    ZephraTavik::ShowGDPRSettings();
    game.Key("F1");
    game.Wait(1);
    // The button is there but lies under the debug screen, so the tap fails until F1 closes that
    // screen.
    EXPECT_FALSE(game.Tap("PrivacyScreen.OnCloseButton"));

    const auto tap = [&game](std::string_view name) {
        const SceneObject& rows = Scenes::FindByType("DebugPage").at(0)->Object();
        game.Tap(Playtest::FlipY(rows.Find(name)->Position()));
    };
    tap("Field");
    game.Type("rambling");
    // Typing appends to the stored "B", and the field shows the whole text while it is edited.
    EXPECT_THAT(Sight::Texts(), Shows("Brambling"));
    // Leaving the field stores "Bram", the first four letters, before the button's action reads
    // the name.
    tap("Button");
    EXPECT_THAT(Sight::Texts(), Shows("Bram"));
    EXPECT_THAT(page.greeted, ElementsAre("Bram"));

    game.Key("F1");
    EXPECT_TRUE(game.Tap("PrivacyScreen.OnCloseButton"));
}

}  // namespace
}  // namespace brindlemar
