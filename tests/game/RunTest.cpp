/*
 * Plays runs of the game mostly through taps and waits, then checks the phase, the balances, the
 * saved progress, the analytics log and what is drawn. A test boots the game, sometimes with saved
 * values, starts a run by a tap or by changing the phase, and moves time on itself. PlayUntil is
 * the shared loop that waits, opens chests and picks cards, and SkipToWave runs it with
 * KillEnemies as the help at each step. Game, Hero and Phase look up their singletons at each
 * call, so they need a booted game and hold nothing across a Restart.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/Teams.h"
#include "engine/math/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "foundation/data/worlds/LevelData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Buttons.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/level/Chest.h"
#include "run/level/MainCamera.h"
#include "run/level/ParallaxEffect.h"
#include "support/AnalyticsEvents.h"
#include "support/GameTest.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyView.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Plays runs of the first level, past the tutorial.
class RunTest : public GameTest {
protected:
    void StartRun() {
        Boot();
        Tap("PanelUI_Combat.OnPlayButton");
    }

    // Works for a revive and for an end reward, since both buttons share a handler. The result of
    // the first tap decides: if it lands, a short wait follows, otherwise the button at index 1,
    // the second of its kind, is tapped.
    void RequestReward() {
        // The display of the run may hold a covered button of the same kind.
        if (m_Game->Tap("RVButton.OnRVButton")) return m_Game->Wait(0.4f);
        Tap("RVButton.OnRVButton", 1);
    }

    // Takes the first button with the handler, even a covered or disabled one. A missing button
    // fails the test without stopping it, and the caller goes on with a default point.
    static Vec2 ButtonPoint(std::string_view handler) {
        for (const Sight::SeenButton& button : Sight::Buttons()) {
            if (button.handler == handler) return button.point;
        }
        ADD_FAILURE() << handler << " is not on show";
        return {};
    }

    // Dereferences the instance unchecked, so a test must call Boot or StartRun first.
    static GameManager& Game() { return *GameManager::Instance(); }
    static CombatUnit& Hero() { return *Game().GetCharacter(); }
    static GamePhase Phase() { return FSMManager::Instance()->CurrentPhase(); }

    /// With its blessing.
    static float LevelReward() { return Game().GetLevel().m_SCReward * Game().GetStat("SCInGameMult"); }

    // The team check spares the hero, who is a CombatUnit too, and the check for life keeps the
    // repeated calls from PlayUntil from killing a unit twice.
    static void KillEnemies() {
        for (CombatUnit* unit : Scenes::Root().GetAllBelow<CombatUnit>()) {
            if (unit->IsAlive() && unit->GetTeamId() == kEnemyTeam) unit->Die();
        }
    }

    // Takes the first enabled card. With none enabled it does nothing, and the next step of
    // PlayUntil tries again.
    void PickACard() {
        for (const Sight::SeenButton& button : Sight::Buttons()) {
            if (button.handler == "CardUI.OnSelect" && button.isEnabled) return m_Game->Tap(button.point);
        }
    }

    /// Lets the battle go on, opening the chests on the way; `eachStep` may lend the hero a hand.
    void PlayUntil(
        const std::function<bool()>& isDone, void (*eachStep)() = [] {}) {
        // The limit is 1000 waits of 0.25 s, or 250 s of play besides the taps, so a run that gets
        // stuck fails instead of hanging. A condition that already holds costs no step.
        for (int step = 0; step < 1000 && !isDone(); ++step) {
            m_Game->Wait(0.25f);
            // The condition is asked again after the wait because some tests wait for the chest
            // button itself, and tapping it here would take away what they came for.
            if (Offers("ProgressionView.OnChestButton") && !isDone()) Tap("ProgressionView.OnChestButton");
            if (Offers("CardUI.OnSelect")) PickACard();
            eachStep();
        }
        // A failed ASSERT leaves only this helper, so the test that called it still runs its next
        // lines.
        ASSERT_TRUE(isDone());
    }

    // The index counts from 0, so 3 is the wave shown as 4/5. The match is exact: a run already
    // past the wave would use up all the steps and fail.
    void SkipToWave(int index) {
        PlayUntil([index] { return Game().GetWaveIndex() == index; }, KillEnemies);
    }

    /// The display of the run may hold a covered button of the same kind as one on a popup.
    static int UncoveredIndex(std::string_view handler) {
        // Counts only buttons with the same handler, which gives the index that TapSounds is
        // passed. With a covered one first and an uncovered one second the result is 1; if all are
        // covered, it is their number, one past the last.
        int index = 0;
        for (const Sight::SeenButton& button : Sight::Buttons()) {
            if (button.handler != handler) continue;
            if (!button.isCovered) return index;
            ++index;
        }
        return index;
    }

    /// Leaves whatever end screen or popup is up, as a player would.
    void BackToTheMenu() {
        // Up to 20 rounds, each closing one thing or, when nothing can be dismissed yet, waiting
        // half a second longer for it to come up. The loop after this one clears popups that are
        // still up once the menu phase is reached.
        for (int step = 0; step < 20 && Phase() != GamePhase::PREPARATION; ++step) {
            if (!Buttons(*m_Game).Dismiss()) m_Game->Wait(0.5f);
            m_Game->Wait(0.5f);
        }
        while (Buttons(*m_Game).Dismiss()) m_Game->Wait(0.5f);
        ASSERT_EQ(Phase(), GamePhase::PREPARATION);
    }

    // Reads the log again at each call and keeps its order, so back() is the latest ending.
    // Cleared waves are in the list too, as END_WAVE.
    std::vector<std::string> EndReasons() const {
        std::vector<std::string> reasons;
        for (const auto& event : AnalyticsEvents(m_Game->DataFolder() / "analytics.jsonl", "gameFinished")) {
            reasons.push_back(event["gameEndReason"]);
        }
        return reasons;
    }
};

TEST_F(RunTest, APlayerWhoBuysNothingIsRevivedOnceThenLosesAndMultipliesTheReward) {
    StartRun();
    // No help is given to the hero here, so he falls in battle by himself.
    PlayUntil([] { return Shows("ReviveView"); });
    m_Game->Wait(1);
    RequestReward();
    EXPECT_TRUE(Hero().IsAlive());
    EXPECT_EQ(Hero().GetLifePercent(), 1);

    // Waits for a second offer as well as for the loss, so that a wrong second revive ends the
    // loop at once and fails the next line.
    PlayUntil([] { return Phase() == GamePhase::FAILURE || Shows("ReviveView"); });
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    // The wave index counts from 0 and so equals the number of waves cleared: falling at index 2
    // of 5 pays two fifths of the level's reward, rounded down.
    const int reward = FloorToInt(LevelReward() * Game().GetWaveIndex() / Game().GetWaveCount());
    // With a reward of 0 the checks on the balance would hold even if nothing were paid or
    // multiplied.
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Balance(GameCurrencyType::Soft), reward);
    EXPECT_FALSE(SaveManager::Instance()->HasResume());

    ASSERT_TRUE(m_Game->WaitUntil([] { return Shows("EndRewardView"); }, 5));
    RequestReward();
    Tap("EndRewardView.OnContinueButton");
    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
    // The reward was already paid at the loss, so the button adds only the other half: 10 coins
    // become 15.
    EXPECT_EQ(Balance(GameCurrencyType::Soft), RoundToInt(1.5f * reward));
    EXPECT_EQ(Game().GetLastLevelIndex(), 0);
}

TEST_F(RunTest, EveryButtonOfARunSoundsOneTapButTheChestAndTheResumeOffer) {
    Boot();
    EXPECT_EQ(TapSounds("PanelUI_Combat.OnPlayButton"), 1);
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, 100, TrackingCurrencyPlacement::Tuto);
    // The order matters: pausing brings up the quit button, quitting brings up the question, and
    // answering no leads back to the pause, where the run is resumed.
    for (const char* handler : {"ProgressionView.OnBuyButton", "ProgressionView.OnPauseButton",
                                "PauseView.OnQuitButton", "PauseView.OnReturnNoButton", "PauseView.OnResumeButton"}) {
        EXPECT_EQ(TapSounds(handler), 1) << handler;
    }
    // The run has to get past its first wave here so that the restart has something to offer in
    // ResumePopup.
    SkipToWave(1);
    Restart();
    EXPECT_EQ(TapSounds("ResumePopup.OnContinueButton"), 0);
    PlayUntil([] { return Offers("ProgressionView.OnChestButton"); }, KillEnemies);
    EXPECT_EQ(TapSounds("ProgressionView.OnChestButton"), 0);

    StartRun();
    SkipToWave(1);
    Hero().Die();
    m_Game->Wait(1);
    // The first fall brings the revive and the second brings the end reward, both behind the same
    // handler. The index is worked out anew each time because covered buttons of the same kind
    // shift it.
    EXPECT_EQ(TapSounds("RVButton.OnRVButton", UncoveredIndex("RVButton.OnRVButton")), 1);
    Hero().Die();
    m_Game->Wait(1);
    EXPECT_EQ(TapSounds("RVButton.OnRVButton", UncoveredIndex("RVButton.OnRVButton")), 1);
    EXPECT_EQ(TapSounds("EndRewardView.OnContinueButton"), 1);

    StartRun();
    Hero().Die();
    m_Game->Wait(1);
    // Here the hero falls in the first wave, with nothing cleared, and the run closes with
    // EndLevelView instead of EndRewardView.
    EXPECT_EQ(TapSounds("ReviveView.OnNoThanksButton"), 1);
    EXPECT_EQ(TapSounds("EndLevelView.OnContinueButton"), 1);
    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
}

// Nothing here reaches into the game: every step is a tap, a drag or a wait.
TEST_F(RunTest, ASittingWinsUpgradesQuitsAndLosesAfterARevive) {
    Boot();
    ASSERT_EQ(PlayRun(*m_Game).outcome, Outcome::Won);
    BackToTheMenu();
    // Read after the win is paid, so the price of the upgrade can be checked whatever the run
    // earned.
    const int coins = Balance(GameCurrencyType::Soft);
    Tap("PreparationView.OnUpgradeButton");
    Tap("UpgradeButton.OnButton");
    EXPECT_EQ(Balance(GameCurrencyType::Soft), coins - 105);
    EXPECT_EQ(Store().GetInt("Weapon_stone-t1-axe_Level"), 1);

    Tap("PreparationView.OnCombatButton");
    Tap("PanelUI_Combat.OnPlayButton");
    EXPECT_EQ(Game().GetLevelIndex(), 1);
    m_Game->Wait(3);
    Tap("ProgressionView.OnPauseButton");
    Tap("PauseView.OnQuitButton");
    Tap("PauseView.OnReturnYesButton");
    ASSERT_EQ(Phase(), GamePhase::PREPARATION);

    Tap("PanelUI_Combat.OnPlayButton");
    PlayUntil([] { return Shows("ReviveView"); });
    m_Game->Wait(1);
    RequestReward();
    EXPECT_TRUE(Hero().IsAlive());
    PlayUntil([] { return Phase() == GamePhase::FAILURE || Shows("ReviveView"); });
    ASSERT_EQ(Phase(), GamePhase::FAILURE);
    BackToTheMenu();
    // Contains is enough here because the log also holds an END_WAVE for waves cleared on the way;
    // only the last entry is pinned to its place.
    EXPECT_THAT(EndReasons(), Contains("WIN"));
    EXPECT_THAT(EndReasons(), Contains("CANCEL"));
    EXPECT_EQ(EndReasons().back(), "LOSE");
}

TEST_F(RunTest, AnUnansweredReviveRunsOutAndLateKillsChangeNothing) {
    StartRun();
    m_Game->Wait(3);
    Hero().Die();
    EXPECT_THAT(Texts(), Contains("5"));
    // The two waits close in on the five seconds of the countdown: at 4.8 s the run still goes on,
    // at 5.6 s it is lost.
    m_Game->Wait(4.8f);
    EXPECT_EQ(Phase(), GamePhase::GAME);
    m_Game->Wait(0.8f);
    EXPECT_EQ(Phase(), GamePhase::FAILURE);

    // The run is over by now, so clearing the wave must add neither an END_WAVE nor a win to the
    // log.
    KillEnemies();
    EXPECT_THAT(EndReasons(), ElementsAre("LOSE"));
    EXPECT_FALSE(Shows("EndRewardView"));
    Tap("EndLevelView.OnContinueButton");
    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
}

TEST_F(RunTest, QuittingNeedsAConfirmationAndPaysForTheWavesCleared) {
    StartRun();
    SkipToWave(2);
    // Two of the five waves are cleared, so a level reward of 100 would pay 40. It is worked out
    // before quitting, while the level and its multiplier are still those of this run.
    const int reward = FloorToInt(LevelReward() * 2 / 5);
    Tap("ProgressionView.OnPauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("PauseView.OnQuitButton");
    EXPECT_EQ(Tappable("PauseView.OnResumeButton"), 0) << "the question keeps the pause behind it out of reach";
    Tap("PauseView.OnReturnNoButton");
    EXPECT_EQ(Tappable("PauseView.OnResumeButton"), 1);
    EXPECT_FALSE(Offers("PauseView.OnReturnYesButton"));
    Tap("PauseView.OnQuitButton");
    Tap("PauseView.OnReturnYesButton");

    EXPECT_EQ(Phase(), GamePhase::PREPARATION);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Balance(GameCurrencyType::Soft), reward);
    EXPECT_FALSE(Shows("ResumePopup"));
    // One END_WAVE for each wave cleared, then the quit itself.
    EXPECT_THAT(EndReasons(), ElementsAre("END_WAVE", "END_WAVE", "CANCEL"));
}

TEST_F(RunTest, AWinOpensTheNextLevelOnceEvenIfTheHeroFellWithTheLastEnemy) {
    StartRun();
    SkipToWave(4);
    m_Game->Wait(3);
    // The hero falls first and the enemies right after, with no frame between, so the game meets
    // both deaths together.
    Hero().Die();
    KillEnemies();
    // Longer than the five seconds of the revive countdown, so a countdown left running would have
    // turned the win into a loss by now.
    m_Game->Wait(6);

    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_FALSE(Shows("ReviveView"));
    // The last of the five waves is logged as WIN and not as a fifth END_WAVE.
    EXPECT_THAT(EndReasons(), ElementsAre("END_WAVE", "END_WAVE", "END_WAVE", "END_WAVE", "WIN"));
    EXPECT_EQ(Balance(GameCurrencyType::Soft), RoundToInt(LevelReward()));
    Tap("EndRewardView.OnContinueButton");
    EXPECT_EQ(Game().GetLevelIndex(), 1);
    EXPECT_EQ(SaveManager::Instance()->GetAttemptCount(), 0);
}

// The reward flies from the middle of the screen to the coin counter, which must not show the sum before it lands.
TEST_F(RunTest, TheCoinCounterCountsTheRewardOfAWinAsItLands) {
    StartRun();
    SkipToWave(4);
    m_Game->Wait(3);
    const auto counter = [] {
        return CurrencyView::Instance()->Object().Find("Soft")->Find("Amount")->Get<Label>()->Text();
    };
    const std::string before = counter();
    const int coins = Balance(GameCurrencyType::Soft);
    KillEnemies();
    // Holds each new text of the counter once, starting with the one from before the win.
    std::vector<std::string> shown{before};
    int framesInTheAir = 0;
    const auto isSettled = [] { return Shows("EndRewardView") && !CurrencyManager::Instance()->IsCountingUp(); };
    for (int frame = 0; frame < 600 && !isSettled(); ++frame) {
        m_Game->Step();
        // Counts the frames in which the balance is already paid while the counter still reads the
        // old sum.
        if (Balance(GameCurrencyType::Soft) > coins && counter() == before) ++framesInTheAir;
        if (counter() != shown.back()) shown.push_back(counter());
    }
    EXPECT_GT(framesInTheAir, 30);
    EXPECT_EQ(shown.back(), CurrencyStr::Format(Balance(GameCurrencyType::Soft)));
    EXPECT_GT(shown.size(), 5) << "it counts up rather than jumps";
    // Compares numbers, since as text "10" would sort before "9".
    EXPECT_TRUE(std::ranges::is_sorted(shown, {}, [](const std::string& text) { return std::stoi(text); }));
}

// A tap lands where a button is laid out, so it counts only where the button is drawn: the end screen rises from
// below once the banner is in, a second and a half in all, and the pause's panel pops in for a third of one.
TEST_F(RunTest, APopupTakesTapsAsSoonAsItsButtonsAreDrawnWhereTheyAreTapped) {
    StartRun();
    m_Game->Wait(3);
    // Taps a point on the screen instead of a handler, so a button that is drawn elsewhere at that
    // moment is missed.
    m_Game->Tap(ButtonPoint("ProgressionView.OnPauseButton"));
    m_Game->Wait(0.2f);
    m_Game->Tap(ButtonPoint("PauseView.OnQuitButton"));
    EXPECT_TRUE(Offers("PauseView.OnReturnYesButton")) << "the quit button barely moves as the panel pops in";
    Tap("PauseView.OnReturnNoButton");
    Tap("PauseView.OnResumeButton");

    SkipToWave(4);
    m_Game->Wait(3);
    KillEnemies();
    ASSERT_TRUE(m_Game->WaitUntil([] { return Shows("EndRewardView"); }, 10));
    const int coins = Balance(GameCurrencyType::Soft);
    // Early in the second and a half that the end screen takes to arrive.
    m_Game->Wait(0.4f);
    Vec2 claimPoint;
    for (const Sight::SeenButton& button : Sight::Buttons()) {
        if (button.handler == "RVButton.OnRVButton" && !button.isCovered) claimPoint = button.point;
    }
    m_Game->Tap(claimPoint);
    EXPECT_EQ(Balance(GameCurrencyType::Soft), coins) << "a tap where the reward button has yet to rise to";

    // Makes 1.7 s with the wait above. The same point is tapped again, so only the time that has
    // passed can explain the different result.
    m_Game->Wait(1.3f);
    m_Game->Tap(claimPoint);
    EXPECT_GT(Balance(GameCurrencyType::Soft), coins);
}

// Once the rewards have landed, the end of a won level reads in order: the screen dims behind the banner, which comes
// in at once, and the reward panel rises after it.
TEST_F(RunTest, AWinShowsItsBannerAsSoonAsTheRewardsLandAndThenItsPanel) {
    StartRun();
    SkipToWave(4);
    m_Game->Wait(3);
    KillEnemies();
    ASSERT_TRUE(m_Game->WaitUntil([] { return Phase() == GamePhase::SUCCESS; }, 5));
    ASSERT_TRUE(m_Game->WaitUntil([] { return !BonusFeedbacksView::Instance()->IsBusy(); }, 10));
    // The text counts as seen once the top of its box is above the bottom edge of the screen; y
    // grows downwards, so a panel still waiting below is left out.
    const auto isOnScreen = [](std::string_view key) {
        const std::string text = GetTranslation(key);
        return std::ranges::any_of(Sight::Texts(), [&text](const Sight::SeenText& seen) {
            return seen.text == text && !seen.box.IsEmpty() && seen.box.min.y < Viewport::Size().y;
        });
    };
    int banner = -1;
    int panel = -1;
    // At most 240 frames, or 4 s, and it stops as soon as the panel is seen. A value of -1 stands
    // for not seen yet.
    for (int frame = 0; frame < 240 && panel < 0; ++frame) {
        if (banner < 0 && isOnScreen("end_victory")) banner = frame;
        if (isOnScreen("end_reward")) panel = frame;
        m_Game->Wait(1 / 60.f);
    }
    // Half a second at most; the lower bound rejects a banner that did not appear at all.
    EXPECT_THAT(banner, testing::AllOf(testing::Ge(0), testing::Le(30))) << "frames from the landing to the banner";
    EXPECT_GT(panel, banner + 20) << "the panel rises once the banner is in";
}

TEST_F(RunTest, AHeroWhoFallsAfterTheLastKillNeitherLosesNorIsPaidTwice) {
    StartRun();
    int endings = 0;
    // The lambda holds a reference to the counter, which is declared first and so outlives the
    // subscription.
    const Subscription ended = Game().onLevelFinished.Subscribe([&endings](int, bool) { ++endings; });
    SkipToWave(4);
    m_Game->Wait(3);
    KillEnemies();
    // The reverse of the test above in which he falls first: here the last enemy is already dead
    // when he does.
    Hero().Die();
    m_Game->Wait(6);

    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(Shows("ReviveView"));
    EXPECT_THAT(EndReasons(), ElementsAre("END_WAVE", "END_WAVE", "END_WAVE", "END_WAVE", "WIN"));
    EXPECT_EQ(Balance(GameCurrencyType::Soft), RoundToInt(LevelReward()));
}

TEST_F(RunTest, AChestWaveThatIsAlsoTheLastEndsTheLevelWithoutAChest) {
    Boot({{"Level", 1}});
    Tap("PanelUI_Combat.OnPlayButton");
    const int last = Game().GetWaveCount() - 1;
    // Chest waves have odd indices, so a level of 8 waves ends on one, at index 7. This stops the
    // test if the level data no longer suits it.
    ASSERT_EQ(last % 2, 1) << "the second level must end on a chest wave";
    SkipToWave(last);
    m_Game->Wait(3);
    KillEnemies();
    m_Game->Wait(1);
    EXPECT_EQ(Phase(), GamePhase::SUCCESS);
    EXPECT_THAT(Scenes::Root().GetAllBelow<Chest>(), IsEmpty());
    EXPECT_FALSE(Offers("ProgressionView.OnChestButton"));
}

TEST_F(RunTest, APauseHoldsTheChestOpen) {
    StartRun();
    // The loop leaves the chest untapped because its own condition is the chest button.
    PlayUntil([] { return Offers("ProgressionView.OnChestButton"); }, KillEnemies);
    ASSERT_TRUE(m_Game->Tap("ProgressionView.OnChestButton"));
    Game().PauseGame(GameManager::PauseReason::GENERAL);
    // As long as the time allowed after resuming, so the view stays away because of the pause and
    // not for want of time.
    m_Game->Wait(5);
    EXPECT_FALSE(Shows("CardChoiceView"));
    Game().ResumeGame(GameManager::PauseReason::GENERAL);
    EXPECT_TRUE(m_Game->WaitUntil([] { return Shows("CardChoiceView"); }, 5));
}

TEST_F(RunTest, AQuickSecondTapOnBuyDoesNotOpenTheChestThatTookItsPlace) {
    StartRun();
    const Vec2 buy = ButtonPoint("ProgressionView.OnBuyButton");
    // PlayUntil moves in steps of 0.25 s and could use up the short time in which the new button
    // ignores taps. Here the enemies are killed within the condition itself, and the wait ends
    // once the chest is offered.
    ASSERT_TRUE(m_Game->WaitUntil(
        [] {
            KillEnemies();
            return Offers("ProgressionView.OnChestButton");
        },
        120));
    // The test means something only if both buttons share the exact same point.
    ASSERT_EQ(ButtonPoint("ProgressionView.OnChestButton"), buy);
    m_Game->Tap(buy);
    EXPECT_TRUE(Offers("ProgressionView.OnChestButton"));

    m_Game->Wait(0.5f);
    m_Game->Tap(buy);
    EXPECT_TRUE(m_Game->WaitUntil([] { return Shows("CardChoiceView"); }, 5));
}

TEST_F(RunTest, AShakeGivesWayToTheNextAndOneOfNoTimeIsNone) {
    StartRun();
    const auto height = [] { return MainCamera::Instance()->Object().Position().y; };
    MainCamera::Instance()->Shake(5, 1);
    m_Game->Step();
    EXPECT_NE(height(), 0);
    // A shake of no time still replaces the one under way, which had most of its time left, and
    // the camera is back at rest after one frame.
    MainCamera::Instance()->Shake(0, 1);
    m_Game->Step();
    EXPECT_EQ(height(), 0);
}

TEST_F(RunTest, OnlyTheFirstLevelsOfTheGameAreShortened) {
    Boot();
    LevelData eight;
    eight.m_Waves.resize(8);
    LevelData three;
    three.m_Waves.resize(3);
    struct Case {
        int timeline, world, level;
        // A reference, so the levels above must outlive the table.
        const LevelData& data;
        int waves;
    };
    // Only the very first level is cut, from 8 waves to 5; a change in timeline, world or level
    // leaves all 8. The last row shows that 5 is a ceiling: a level of 3 waves keeps its 3.
    const Case cases[] = {{0, 0, 0, eight, 5}, {0, 0, 1, eight, 8}, {0, 0, 2, eight, 8}, {0, 0, 3, eight, 8},
                          {0, 1, 0, eight, 8}, {1, 0, 0, eight, 8}, {0, 0, 0, three, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Game().ComputeWaveCount(c.timeline, c.world, c.level, c.data), c.waves)
            << c.timeline << " " << c.world << " " << c.level;
    }
}

TEST_F(RunTest, TheRunControllerKeepsOnlyItsOwnStats) {
    Boot();
    Game().SendStatModifier("Damage", 5, ModifierType::OVERRIDE);
    Game().SendStatModifier("ILCByWave", 5, ModifierType::OFFSET);
    EXPECT_FALSE(Game().HasStat("Damage"));
    // A stat that was refused reads as 0, while the multipliers below read as 1 when nothing has
    // changed them, so that multiplying by them has no effect.
    EXPECT_EQ(Game().GetStat("Damage"), 0);
    EXPECT_EQ(Game().GetStat("ILCByWave"), 5);
    EXPECT_EQ(Game().GetStat("SCPrepaMult"), 1);
    EXPECT_EQ(Game().GetStat("BlockCostMult"), 1);
}

TEST_F(RunTest, TimeRunsAgainWithTheLastReasonGoneAndAtTheSpeedChosenMeanwhile) {
    StartRun();
    Game().PauseGame(GameManager::PauseReason::TUTO);
    Tap("ProgressionView.OnPauseButton");
    // Chosen while time stands still, so the speed must be kept and not applied until the last
    // reason is gone.
    Game().SetGameSpeed(2);
    Tap("PauseView.OnResumeButton");
    EXPECT_EQ(Time::Scale(), 0);
    Game().ResumeGame(GameManager::PauseReason::TUTO);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(RunTest, WinningAReplayOpensNothing) {
    Boot({{"Level", 2}});
    // Steps back from level 2 to level 0, which makes the run a replay of a level already won.
    for (int step = 0; step < 2; ++step) Game().OnPrevLevelButton();
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    EXPECT_EQ(SaveManager::Instance()->GetLevel(), 2);
    EXPECT_FALSE(SaveManager::Instance()->IsLastLevelWon());
}

TEST_F(RunTest, WinningTheLastLevelOfAnAgeMarksItWon) {
    Boot({{"Level", 14}});
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    // There is no next level to move to, so the index stays and the flag alone records the win.
    EXPECT_EQ(SaveManager::Instance()->GetLevel(), 14);
    EXPECT_TRUE(SaveManager::Instance()->IsLastLevelWon());
}

TEST_F(RunTest, BuyingStopsAtFullDropSlotsAndSpendsNothingMore) {
    StartRun();
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, 500, TrackingCurrencyPlacement::Tuto);
    int spent = 0;
    for (int slot = 0; slot < 3; ++slot) {
        // The price is read before each tap, since a purchase may change it.
        spent += Game().GetILCPrice();
        Tap("ProgressionView.OnBuyButton");
    }
    const int price = Game().GetILCPrice();
    // Calls the handler directly, so the refusal has to come from the game itself and not from the
    // state of the button.
    Game().OnBuyButton();
    EXPECT_EQ(Balance(GameCurrencyType::InLevel), 500 - spent);
    EXPECT_EQ(Game().GetILCPrice(), price);
}

TEST_F(RunTest, AnInterruptedRunComesBackAsItsWaveBegan) {
    StartRun();
    SkipToWave(2);
    Tap("ProgressionView.OnBuyButton");
    // Changed during wave 2, so it is part of what the start of wave 3 saves.
    Hero().SendStatModifier("Life", 7, ModifierType::OVERRIDE);
    SkipToWave(3);
    const int coins = Balance(GameCurrencyType::InLevel);
    const int price = Game().GetILCPrice();
    // Bought after wave 3 began, so the restart has to undo both the spending and any change in
    // price.
    Tap("ProgressionView.OnBuyButton");

    // The second launch shows that resuming a run leaves it saved.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_THAT(Texts(), Contains("Level 1 - Wave 4/5"));
        Tap("ResumePopup.OnContinueButton");
        EXPECT_EQ(Game().GetWaveIndex(), 3);
        EXPECT_EQ(Hero().GetStat("Life"), 7);
        EXPECT_EQ(Balance(GameCurrencyType::InLevel), coins);
        EXPECT_EQ(Game().GetILCPrice(), price);
    }
}

TEST_F(RunTest, EveryLayerOfTheSceneryCoversTheScreenHoweverFarTheHeroGoes) {
    StartRun();
    const std::vector<ParallaxEffect*> layers = Scenes::Root().GetAllBelow<ParallaxEffect>();
    ASSERT_THAT(layers, Not(IsEmpty()));
    const float screenWidth = Viewport::Size().x / kPixelsPerUnit;
    for (int stride = 0; stride < 200; ++stride) {
        Hero().Object().SetPosition(Hero().Object().Position() + kRight * 2.f);
        // The camera and the layers need a frame to follow the hero before they are measured.
        m_Game->Step();
        for (const ParallaxEffect* layer : layers) {
            const float offCenter = layer->Object().Position().x - MainCamera::Instance()->Object().Position().x;
            // A layer may be off center by half of what it has beyond the screen's width: one 30
            // units wide on a screen of 20 covers it up to 5 units either way.
            ASSERT_LE(std::abs(offCenter), (layer->Object().Get<SpriteRenderer>()->Width() - screenWidth) / 2);
        }
    }
    // The hero walks 200 strides of 2 units, 400 in all. Without this check the layers could pass
    // simply because the camera stood still.
    EXPECT_GT(MainCamera::Instance()->Object().Position().x, 390);
}

TEST_F(RunTest, ADamagedSaveIsBroughtIntoRangeAndItsRunIsDropped) {
    Boot({{"Timeline", -2}, {"World", -1}, {"Level", 99}, {"Resume", 1}, {"Resume_Level", 0}, {"Resume_Wave", 5}});

    EXPECT_EQ(m_Game->TakeErrors().size(), 3u);
    EXPECT_EQ(Game().GetTimelineIndex(), 0);
    // A level of 99 comes down to the last one of the world, as a negative timeline comes up to 0.
    EXPECT_EQ(Game().GetLevelIndex(), Count(Game().GetWorld().m_Levels) - 1);
    EXPECT_THAT(Sight::Views(), Not(Contains("ResumePopup")));
    EXPECT_FALSE(SaveManager::Instance()->HasResume());
}

}  // namespace
}  // namespace brindlemar
