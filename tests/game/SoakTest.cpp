/*
 * Runs long automated trials of the whole game: random input, killed processes, mutated files, and
 * full runs at several frame rates and speeds. The trials that may bring a process down run apart
 * from the test, which then looks only at how they ended.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "foundation/save/SaveManager.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Progress.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Switches.h"
#include "playtest/soak/Trials.h"

namespace brindlemar {
namespace {

TEST(SoakTest, EachRoundOfCombinationsHoldsEveryPairOfSwitches) {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> statesOfPairs;
    // Starts at the second round, so that the pairs must be complete there without help from the
    // first.
    for (int number = kCombinationsForEveryPair; number < 2 * kCombinationsForEveryPair; ++number) {
        const nlohmann::json switches = SwitchCombination(number).flatten();
        for (const auto& [one, state] : switches.items()) {
            for (const auto& [other, otherState] : switches.items()) {
                // Comparing the names takes each pair once and skips a switch paired with itself.
                if (one < other) statesOfPairs[{one, other}].insert(state.dump() + otherState.dump());
            }
        }
    }
    // Each() also holds for an empty map, so this makes sure that real pairs were collected.
    ASSERT_TRUE(statesOfPairs.contains({"/BossFights/enableSystem", "/SpeedSystem/variantIndex"}));
    // Two states for each of two switches make four combinations.
    EXPECT_THAT(statesOfPairs, testing::Each(testing::Pair(testing::_, testing::SizeIs(4))));
}

class MonkeySoakTest : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryPair, MonkeySoakTest, testing::Range(0, 2 * kCombinationsForEveryPair));

TEST_P(MonkeySoakTest, RandomInputBreaksNothing) {
    EXPECT_EQ(RunApart([] { Trials::Monkey(GetParam(), 30); }), Fate::Finished);
}

TEST(SoakTest, AKilledCampaignKeepsWholeFrames) {
    EXPECT_EQ(RunApart([] { Trials::Kills(1, 5); }), Fate::Finished);
}

TEST(SoakTest, AKilledRecoveryKeepsTheGoodCopy) {
    EXPECT_EQ(RunApart([] { Trials::Recoveries(0, 5); }), Fate::Finished);
}

TEST(SoakTest, TheGameRunsOnMutatedFiles) {
    EXPECT_EQ(Trials::Launches(1, 100, 12), 0);
}

struct Speed {
    int savedMode;
    float scale;
};

class PaceSoakTest : public testing::TestWithParam<std::tuple<int, Speed>> {};

// Three frame rates by three speeds make nine runs.
INSTANTIATE_TEST_SUITE_P(FrameRatesAndSpeeds, PaceSoakTest,
                         testing::Combine(testing::Values(20, 60, 144),
                                          testing::Values(Speed{1, 0.5f}, Speed{0, 1}, Speed{2, 2})));

TEST_P(PaceSoakTest, ARunIsWonPaidAndLeft) {
    const auto& [framesPerSecond, speed] = GetParam();
    const auto prepare = [mode = speed.savedMode](Preferences& save) {
        save.SetInt("TutoTrigger", 1);
        save.SetInt("SpeedMode", mode);
    };
    Playtest game({.prepare = prepare, .frameSeconds = 1.f / framesPerSecond});
    // The run is cut short so that the frame time can be read while it is still going; the next
    // call plays on to the end.
    ASSERT_EQ(PlayRun(game, 1).outcome, Outcome::Stopped);
    // At 20 frames a second and half speed, for instance, a frame advances the game by 0.5 / 20 =
    // 0.025 seconds.
    EXPECT_FLOAT_EQ(Time::Delta(), speed.scale / framesPerSecond);

    EXPECT_EQ(PlayRun(game).outcome, Outcome::Won);
    EXPECT_EQ(CurrentPhase(), GamePhase::PREPARATION);
    EXPECT_EQ(SaveManager::Instance()->GetLevel(), 1);
    EXPECT_GT(SaveManager::Instance()->GetCurrency("SoftCurrency"), 0);
    // A run that was won must leave nothing behind to be resumed at the next start.
    EXPECT_FALSE(SaveManager::Instance()->HasResume());
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brindlemar
