/*
 * Plays scripted two-wave runs through `RunAnalytics` and checks the events that land in a file.
 * `Play` makes the calls in the order of a real run, from the menu context to the end of the last
 * wave, and the helpers read the events back by kind. Every run in a test writes to the same file,
 * so the expected lists depend on the order of play.
 */
#include <gmock/gmock.h>

#include "run/controller/RunAnalytics.h"
#include "services/AppVersion.h"
#include "services/ZephraTavik.h"
#include "support/AnalyticsEvents.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class RunAnalyticsTest : public EngineTest {
protected:
    RunAnalyticsTest() {
        BootWith<>();
        ZephraTavik::Initialize({.analyticsFile = m_File});
    }

    // The first wave is always completed, and `ending` applies to the second. A cancelled run
    // closes its wave but never its level, so no end of the level is reported.
    void Play(const TrackedPosition& position, TrackingGameEndReason ending,
              const std::vector<TrackedCard>& cards = {}) {
        RunAnalytics::SetMenuContext(position, 6);
        RunAnalytics run;
        run.StartLevel(position, "Hard");
        run.SetHero({2, "Bram", 4});
        run.SetRunContext(7);
        run.StartWave(0, 2);
        run.FinishWave(0, TrackingGameEndReason::END_WAVE);
        run.StartWave(1, 2);
        if (ending != TrackingGameEndReason::CANCEL) run.FinishLevel(ending == TrackingGameEndReason::WIN);
        run.FinishWave(1, ending, cards);
    }

    std::vector<json> Events(const std::string& kind) const { return AnalyticsEvents(m_File, kind); }

    // Turns each event into "status part2 part3", with a blank for a field that is missing, and
    // checks the version in `part1` on the way.
    std::vector<std::string> Progression() const {
        std::vector<std::string> lines;
        for (const json& event : Events("progression")) {
            EXPECT_EQ(event["part1"], m_Version);
            lines.push_back(event.value("status", "") + " " + event.value("part2", "") + " " +
                            event.value("part3", ""));
        }
        return lines;
    }

    // Has to stay above `m_File`, whose initializer asks it for its path: members are initialized
    // in the order they are declared.
    TemporaryFolder m_Folder;
    const std::filesystem::path m_File = m_Folder.Path() / "analytics.jsonl";
    const std::string m_Version = "v" + std::string(AppVersion());
};

TEST_F(RunAnalyticsTest, AFirstWinReportsTheLevelEveryWaveAndThePickedCards) {
    Play({0, 0, 2, 2}, TrackingGameEndReason::WIN, {{"Fire", 12, 0}, {"Say \"hi\"", -3, 40}});

    EXPECT_EQ(Events("design").at(0)["text"], m_Version + ":1-1-3");
    // Positions count from 0 and names from 1, so {0, 0, 2, 2} is 1-1-3. The level completes
    // before its second wave does, because `Play` finishes them in that order.
    EXPECT_THAT(Progression(), ElementsAre("Start Hard 1-1-3", "Start Waves_3 1", "Complete Waves_3 1",
                                           "Start Waves_3 2", "Complete Hard 1-1-3", "Complete Waves_3 2"));
    const json won = Events("gameFinished").at(1);
    EXPECT_EQ(won["level"], "3");
    EXPECT_EQ(won["status"], true);
    // The hero and the cards are JSON packed into strings, so a quote in a card's name has to be
    // escaped inside them, and card numbers have two decimals.
    EXPECT_EQ(won["eventContextProperties"],
              json({{"hero_used",
                     R"({"nb_heroes_unlocked":"2","key_a":{"key":"hero","dim":"Bram","metric":"4","rarity":"NULL"}})"},
                    {"mode", "main_gameplay"},
                    {"card_1", R"({"card":"Fire","card_power":12.00,"card_tankiness":0.00})"},
                    {"card_2", R"({"card":"Say \"hi\"","card_power":-3.00,"card_tankiness":40.00})"}}));
}

TEST_F(RunAnalyticsTest, AReplayIsMarkedAndItsContextNamesTheLevelPlayed) {
    Play({0, 0, 0, 5}, TrackingGameEndReason::LOSE);

    EXPECT_THAT(Progression(), ElementsAre("Start Hard 1-1-1_Replay", "Fail Hard 1-1-1_Replay"));
    // The menu event carries the 6 handed to `SetMenuContext`, while the events of the run carry
    // 1, the level being replayed.
    EXPECT_EQ(Events("design").at(0)["context"]["macro_level"], 6);
    const json lastWave = Events("gameStarted").at(1);
    EXPECT_EQ(lastWave["eventContextProperties"]["mode"], "main_gameplay_replay");
    EXPECT_EQ(lastWave["context"], json({{"timeline", 1},
                                         {"age", 1},
                                         {"macro_level", 1},
                                         {"run_index", 7},
                                         {"wave_index", 2},
                                         {"is_last_wave", true}}));
    EXPECT_EQ(Events("gameFinished").at(1)["status"], false);
}

TEST_F(RunAnalyticsTest, OnlyTheFirstFourLevelsOfTheGameReportTheirWaves) {
    // The fifth level, and the first levels of the next age and timeline, report no waves; {0, 0,
    // 3, 3} is the fourth level and still does. Being cancelled, its last wave ends as
    // "Undefined".
    for (const TrackedPosition& position : {TrackedPosition{0, 0, 4, 4}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 3, 3}}) {
        Play(position, TrackingGameEndReason::CANCEL);
    }
    EXPECT_THAT(Progression(),
                ElementsAre("Start Hard 1-1-5", "Start Hard 1-2-1", "Start Hard 2-1-1", "Start Hard 1-1-4",
                            "Start Waves_4 1", "Complete Waves_4 1", "Start Waves_4 2", "Undefined Waves_4 2"));
}

}  // namespace
}  // namespace brindlemar
