/*
 * Plays the tutorial in a running game and checks when its lessons start, what they hold back,
 * what they send to the analytics and how they survive a restart or a lost run. A game begins
 * either fresh, with every lesson ahead, or from a save that marks chosen lessons as not done.
 * Play then alternates between following the overlay while it is up and making ordinary moves
 * while it is not, whereas FollowToTheEnd makes guided moves alone and counts them. A phase, the
 * unit in which the tests say how far to go, is one successful FollowTutorial.
 */
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/Sight.h"
#include "playtest/TutorialFollower.h"
#include "playtest/bot/Bot.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/MergeRules.h"
#include "run/tutorial/TutoManager.h"
#include "support/AnalyticsEvents.h"
#include "support/BoardTest.h"
#include "ui/menu/PreparationView.h"
#include "ui/run/ProgressionView.h"
#include "ui/tutorial/TutoMask.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsEmpty;

using Names = std::vector<std::string>;

// Switches on the blockers and slots along with the new grid, so that under these rules the
// blocker lesson is expected again.
constexpr const char* kNewRulesWithBlockers =
    R"({"NewGridSystem": {"enableSystem": true, "useBlockerSetup": true, "useSlotSetup": true}})";
constexpr const char* kShardableWeapons = R"({"WeaponShardable": {"enableSystem": true}})";
// Counts the five phases of the blocker step. Rules without that step have 16 - 5 = 11.
constexpr int kPhasesOfTheFirstRun = 16;

class TutorialTest : public BoardTest {
protected:
    /// Every step of the "Onboarding" funnel that the first run sends, in order, under those rules.
    static Names FirstRunFunnel(std::string_view config) {
        // These ten steps open the funnel whatever the rules. The whole list has 18 steps with no
        // config, 12 under kNewRules and 17 under kNewRulesWithBlockers.
        Names funnel{"Welcome_Message_1", "Welcome_Message_2", "Welcome_Message_3", "Buy_1st_Block_1",
                     "Buy_1st_Block_2",   "DragNDrop_1",       "Merge_Block_1",     "Merge_Block_2",
                     "Merge_Block_3",     "Merge_Block_4"};
        // The rules are told apart by their exact text, so a config that means the same but is
        // spelled otherwise would get the longer list.
        if (config != kNewRules) {
            funnel.insert(funnel.end(), {"Remove_Blocker_1", "Remove_Blocker_2", "Remove_Blocker_3", "Remove_Blocker_4",
                                         "Remove_Blocker_5"});
        }
        if (config.empty()) funnel.emplace_back("Buy_4th_Block");
        funnel.insert(funnel.end(), {"Merge_4th_Block", "Merge_4_Block_1"});
        return funnel;
    }

    /// Whether each of `steps` comes once, and in the order that `all` has them.
    static bool IsInOrderOf(const Names& steps, const Names& all) {
        // The search resumes just after the last match and never goes back. Against A, B, C the
        // steps A, C pass, while C, A and A, A both run off the end and fail. Gaps are allowed,
        // but `all` must hold no name twice or a repeated step could pass.
        auto next = all.begin();
        for (const std::string& step : steps) {
            next = std::find(next, all.end(), step);
            if (next == all.end()) return false;
            ++next;
        }
        return true;
    }

    // Puts a new game in the place of the earlier one, so pieces and other references taken before
    // this call must not be used after it.
    void StartFresh(std::string remoteConfig = {}) {
        m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig), .playsTutorial = true});
    }

    /// Where a new player is: in the first run, which the game starts without the menu.
    void StartInTheFirstRun(Saved saved) {
        // Entries that the caller has given for these keys stay as they are, since insert does not
        // overwrite.
        saved.insert({{"TutoTrigger", 0}, {"TutoDone", 0}});
        Boot(saved);
    }

    // Reads the steps back from the file the game writes, so the tests judge what was really sent.
    // A step sent under another funnel's name fails the test here.
    Names Funnel() const {
        Names steps;
        for (const nlohmann::json& event : AnalyticsEvents(m_Game->DataFolder() / "analytics.jsonl", "funnel")) {
            EXPECT_EQ(event["funnel"], "Onboarding");
            steps.push_back(event["step"]);
        }
        return steps;
    }

    /// Merges a piece of the reserve with its twin on the grid, or else adds it to the first weapon's row.
    bool PlayAPiece() {
        // Without a cell at the origin there is no grid to play on, and the reserve is not asked.
        // An empty first slot gives null too, and both cases leave the turn to the buttons.
        GridGPObject* piece = Board().GetGridSlot({0, 0}) ? Board().GetDropSlot(0)->GetObject() : nullptr;
        if (!piece) return false;
        for (const GridGPObject* other : Manager().GetGridObjects()) {
            if (FindMergeCell(*piece, *other)) return DragOnto(*piece, *other), true;
        }
        // The piece goes to the leftmost cell of row 0 that takes it. The row must have cells at x
        // from 0 to 5, as each is dereferenced unasked.
        for (int x = 0; x < 6; ++x) {
            if (piece->CanAttachTo(*Board().GetGridSlot({x, 0}))) return DragTo(*piece, {x, 0}), true;
        }
        return false;
    }

    // Makes at most one move. The buttons are tried in the order listed and the first that takes
    // the tap ends the turn, so a new piece is bought only when the reserve gave no move and no
    // other button answered.
    void PlayUnguided() {
        if (PlayAPiece()) return;
        for (const char* handler :
             {"ResumePopup.OnContinueButton", "PanelUI_Combat.OnPlayButton", "ProgressionView.OnChestButton",
              "CardUI.OnSelect", "ProgressionView.OnBuyButton"}) {
            if (m_Game->Tap(handler)) return;
        }
    }

    /// Plays until the tutorial is done, or until the overlay is up again after `phases` phases.
    void Play(int phases = kIntMax) {
        // The limit of 400 half-second waits keeps a stuck tutorial from hanging the test: the
        // loop ends and the assertion after it fails.
        for (int step = 0; step < 400 && !TutoManager::IsTutoDone(); ++step) {
            m_Game->Wait(0.5f);
            if (!IsTutorialShown()) {
                PlayUnguided();
                continue;
            }
            // The count is checked before the phase is followed, so the overlay is still up on
            // return. Play(0) stops at the first overlay, and Play(1) follows that one and stops
            // at the next. Unguided moves in between do not count.
            if (phases-- == 0) return;
            // Every phase followed here also checks the layout, so any test that calls Play fails
            // on a text that is cut off.
            EXPECT_THAT(Sight::Texts(), Each(Field(&Sight::SeenText::isClipped, false)));
            ASSERT_TRUE(FollowTutorial(*m_Game));
        }
        ASSERT_TRUE(TutoManager::IsTutoDone());
    }

    // Counts the phases that can be followed back to back, with no unguided move between them. The
    // cap stops a guide that never ends, and the expectation below then reports the overlay that
    // is still up.
    int FollowToTheEnd() {
        int phases = 0;
        while (phases < kPhasesOfTheFirstRun && FollowTutorial(*m_Game)) ++phases;
        EXPECT_FALSE(IsTutorialShown());
        return phases;
    }
};

// Four phases are followed and the fifth is on screen, with one piece bought, when the run is made
// to fail. The loss must still play out, and the interrupted lesson must not be saved as done.
TEST_F(TutorialTest, ALessonGoesWithTheRunThatEndsUnderIt) {
    StartFresh();
    constexpr int kPhasesUpToTheFirstPurchase = 4;
    Play(kPhasesUpToTheFirstPurchase);
    ASSERT_EQ(Manager().GetGridObjects().size(), 1u);
    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    EXPECT_EQ(PlayRun(*m_Game).outcome, Outcome::Lost);
    EXPECT_FALSE(SaveManager::Instance()->IsTutoStepDone("DragAndDrop"));
}

TEST_F(TutorialTest, FollowingTheOverlaySendsEachFunnelStepOnceAndInOrder) {
    for (const char* config : {"", kNewRules, kNewRulesWithBlockers}) {
        SCOPED_TRACE(config);
        StartFresh(config);
        Play();
        Names funnel = Funnel();
        // Unguided moves may tap a card before the tutorial is over, at a point that the expected
        // list does not fix. The step is taken out here and counted once the run has been won.
        std::erase(funnel, "Card_Choice_1");
        EXPECT_EQ(funnel, FirstRunFunnel(config));
        EXPECT_THAT(m_Game->TakeErrors(), IsEmpty());

        const GridGPObject& first = *Manager().GetGridObjects().front();
        DragOnto(*Manager().GetGridObjects().back(), first);
        EXPECT_EQ(PieceCount(), 1) << "the pair that was shown merges";
        EXPECT_EQ(PlayRun(*m_Game).outcome, Outcome::Won);
        EXPECT_THAT(Funnel(), Contains("Card_Choice_1").Times(1));
        EXPECT_EQ(Funnel().back(), "Finish_LVL1");
    }
}

TEST_F(TutorialTest, ClosingTheGameInAnyPhaseLeavesATutorialThatCanBeFinished) {
    constexpr int kPhasesOfTheBlockerStep = 5;
    // Each number is how many phases there are to be cut short: 0 to 15 for the first and last
    // rules and 0 to 10 for kNewRules, which makes 43 games in all.
    const std::pair<const char*, int> cases[] = {{"", kPhasesOfTheFirstRun},
                                                 {kNewRules, kPhasesOfTheFirstRun - kPhasesOfTheBlockerStep},
                                                 {kNewRulesWithBlockers, kPhasesOfTheFirstRun}};
    for (const auto& [config, phases] : cases) {
        for (int phase = 0; phase < phases; ++phase) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " of " << config);
            StartFresh(config);
            Play(phase);
            ASSERT_TRUE(IsTutorialShown());
            // The restart comes while the overlay is up, after exactly `phase` phases have been
            // followed.
            m_Game->Restart();
            Play();
            // A lesson cut short after its blocker opened is not given again, and the rest of its steps never come.
            Names funnel = Funnel();
            std::erase(funnel, "Card_Choice_1");
            // Order is checked rather than equality, because a lesson that was cut short may leave
            // some of its steps unsent.
            EXPECT_TRUE(IsInOrderOf(funnel, FirstRunFunnel(config))) << testing::PrintToString(funnel);
            EXPECT_EQ(funnel.back(), "Merge_4_Block_1");
            ASSERT_THAT(m_Game->TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(TutorialTest, TheFirstPieceGoesOnlyToTheEntryCellWhileTheBattleWaits) {
    StartFresh();
    // Leaves the overlay up on its fourth phase, where even the pause button must refuse a tap.
    // The two phases played next lead to the dragging of the piece.
    Play(3);
    EXPECT_FALSE(m_Game->Tap("ProgressionView.OnPauseButton"));
    Play(2);
    // Read before the drag and compared after it: an equal value shows that the clock of the
    // battle stood still through the whole wrong move.
    const float now = Time::Now();
    GridGPObject& piece = *Manager().GetGridObjects().front();
    // The neighbouring cell is the wrong one. The drop must leave the piece unattached and the
    // lesson waiting, so that the same piece can then be taken to {0, 0}.
    Hold(piece, Sight::DropPoint(piece, {1, 0}));
    EXPECT_TRUE(Offers("ProgressionView.OnBuyButton")) << "no selling yet";
    m_Game->Release();
    EXPECT_FALSE(piece.IsAttachedToGrid());
    EXPECT_TRUE(IsTutorialShown());
    EXPECT_EQ(Time::Now(), now);
    DragTo(piece, {0, 0});
    EXPECT_FALSE(IsTutorialShown());
}

TEST_F(TutorialTest, NoHighlightLightsTheBuyButtonBeneathTheReserve) {
    StartFresh();
    const Bounds buyButton = ProgressionView::Instance()->GetBuyButton().GetBox().WorldBounds();
    int highlights = 0;
    for (int phase = 0; phase < kPhasesOfTheFirstRun && !TutoManager::IsTutoDone(); ++phase) {
        // The first pass stops at the first overlay without following it, and each later one
        // follows a single phase, so that every phase is looked at while it is on screen.
        Play(phase == 0 ? 0 : 1);
        m_Game->Wait(0.1f);
        for (const TutoMask* mask : Scenes::Root().GetAllBelow<TutoMask>()) {
            // Masks that are buttons are passed over, as those may well lie on the buy button.
            if (!mask->IsLive() || mask->IsButton()) continue;
            ++highlights;
            EXPECT_TRUE(mask->GetBox().WorldBounds().Intersection(buyButton).IsEmpty()) << "phase " << phase;
        }
    }
    // Without this count the test would pass even if the loop had met no highlight at all.
    EXPECT_GE(highlights, 4) << "the pieces bought into the reserve, and those they merge with";
}

TEST_F(TutorialTest, ThePieceOfALessonCannotBeTurnedAway) {
    StartFresh(kNewRules);
    Play(5);
    // The call goes straight to the manager, past the overlay that would stop a tap. The lesson
    // must still end with the one phase it had left.
    Manager().OnRotateButton(*Manager().GetGridObjects().front());
    EXPECT_EQ(FollowToTheEnd(), 1);
}

TEST_F(TutorialTest, ABuyingStepWaitsForAFreeDropSlotAndNeverFollowsTheEndOfTheLevel) {
    const Saved beforeTheBlockerStep{{"TutoUnlockBlocker", 0}};
    StartInTheFirstRun(beforeTheBlockerStep);
    GridGPObject& piece = Add("Plus1Bullets");
    Add("CoinBlock");
    Add("HealBlock");
    const int silver = 50;
    EarnSilver(silver);
    // A piece held over the grid has not yet given up its place in the reserve, so the buying step
    // must go on waiting until the release.
    Hold(piece, Sight::DropPoint(piece, {0, 0}));
    m_Game->Wait(0.1f);
    EXPECT_FALSE(IsTutorialShown());
    m_Game->Release();
    // Read before the purchase, since the check below needs the price that was actually paid.
    const int price = GameManager::Instance()->GetILCPrice();
    EXPECT_EQ(FollowToTheEnd(), 5);
    EXPECT_EQ(Silver(), silver - price) << "the guide pays for the blocker";

    StartInTheFirstRun(beforeTheBlockerStep);
    EarnSilver(silver);
    // Silver and reserve would now both allow the buying step, so the end of the level alone must
    // hold it back.
    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    m_Game->Wait(0.5f);
    EXPECT_FALSE(IsTutorialShown());
}

// Asked to buy while the counter still reads less than the price, the player would be told of silver not yet seen;
// and a purchase made before the lesson would leave it nothing to teach.
TEST_F(TutorialTest, TheGuideAsksToBuyOnceTheCounterReadsThePriceAndNothingIsBoughtBefore) {
    StartInTheFirstRun({{"TutoDragAndDrop", 0}});
    const int price = GameManager::Instance()->GetILCPrice();
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, price, RewardFlight::FromCenter(),
                                              TrackingCurrencyPlacement::Cheat);
    // One frame is enough for the overlay to come up, well before the silver has been counted.
    // From then on the buy button is blocked.
    m_Game->Step();
    ASSERT_TRUE(IsTutorialShown());
    const auto counter = [] { return std::stoi(Scenes::Root().Find("InLevel")->Find("Amount")->Get<Label>()->Text()); };
    const auto isSpeaking = [] {
        return std::ranges::any_of(Sight::Texts(), [](const Sight::SeenText& seen) {
            return seen.text.find("Tap Buy!") != std::string::npos;
        });
    };
    EXPECT_FALSE(m_Game->Tap("ProgressionView.OnBuyButton"));
    int framesBefore = 0;
    // The counter must stay below the price in every frame before the guide speaks and equal it
    // when it does. The limit of 600 frames ends the wait if it never speaks.
    for (; !isSpeaking() && framesBefore < 600; ++framesBefore) {
        EXPECT_LT(counter(), price);
        m_Game->Step();
    }
    EXPECT_EQ(counter(), price);
    EXPECT_GT(framesBefore, 20) << "the silver flies and counts up first";
    EXPECT_EQ(PieceCount(), 0);
    EXPECT_EQ(FollowToTheEnd(), 3);
}

TEST_F(TutorialTest, TheMergeStepDoesNotStartWithAPieceThatABoughtOneCannotMergeWith) {
    StartInTheFirstRun({{"TutoMerge", 0}});
    // There is silver to buy with, so what must keep the lesson from starting is the piece on the
    // grid.
    Place("Plus2Bullets", {0, 0});
    EarnSilver(50);
    m_Game->Wait(0.1f);
    EXPECT_FALSE(IsTutorialShown());
}

TEST_F(TutorialTest, MenuStepsStartWhenDueAndAgainIfCutShort) {
    using Panel = PreparationView::Panel;
    // `phases` is how many phases the lesson takes, 0 where it must not start, and `panel` is
    // where the menu stands afterwards. The rows come in pairs around a threshold: 100 coins do
    // not start the upgrade lesson and 101 do, and level 2 is too early for the evolution lesson
    // where level 3 is not.
    struct Case {
        const char* config;
        Saved save;
        int phases;
        Panel panel;
    };
    const Case cases[] = {
        {"", {{"TutoUpgrade", 0}, {"SoftCurrency", 100}}, 0, Panel::COMBAT},
        {"", {{"TutoUpgrade", 0}, {"TutoEvolution", 0}, {"SoftCurrency", 101}}, 1, Panel::UPGRADE},
        {"", {{"TutoEvolution", 0}, {"Level", 2}}, 0, Panel::COMBAT},
        {"", {{"TutoEvolution", 0}, {"Level", 3}}, 2, Panel::UPGRADE},
        {kShardableWeapons, {{"TutoUpgrade", 0}, {"SoftCurrency", 500}}, 0, Panel::COMBAT},
        {kShardableWeapons, {{"TutoUpgrade", 0}, {"Level", 1}}, 1, Panel::UPGRADE},
        {kShardableWeapons, {{"TutoEvolution", 0}, {"Level", 3}}, 1, Panel::EVOLUTION},
    };
    for (const auto& [config, save, phases, panel] : cases) {
        SCOPED_TRACE(testing::PrintToString(save) + config);
        Boot(save, config);
        // Taps away one popup after another until the tutorial shows or no popup is left, with a
        // wait before each look so that the next has time to open.
        const auto closePopups = [this] {
            do m_Game->Wait(0.5f);
            while (!IsTutorialShown() && m_Game->Tap("InfoPopup.OnOkButton"));
        };
        closePopups();
        // Stops one phase short of the end, so a lesson of two phases is cut after its first. The
        // full count is expected after the restart, which shows that the lesson began anew.
        for (int phase = 1; phase < phases; ++phase) FollowTutorial(*m_Game);
        m_Game->Restart();
        closePopups();
        EXPECT_EQ(FollowToTheEnd(), phases);
        EXPECT_EQ(PreparationView::Instance()->GetCurrentPanel(), panel);
        EXPECT_THAT(m_Game->TakeErrors(), IsEmpty());
    }
}

TEST_F(TutorialTest, AMenuStepWaitsForTheOfferToResumeAndStaysOutOfTheResumedRun) {
    for (const bool resumes : {true, false}) {
        // With 101 coins the upgrade lesson is due, as the cases above show, so nothing but the
        // offer to resume can delay it.
        Boot({{"TutoUpgrade", 0}, {"SoftCurrency", 101}, {"Resume", 1}, {"Resume_Wave", 1}});
        ASSERT_TRUE(m_Game->Tap(resumes ? "ResumePopup.OnContinueButton" : "ResumePopup.OnCancelButton"));
        m_Game->Wait(0.5f);
        EXPECT_EQ(IsTutorialShown(), !resumes);
    }
}

}  // namespace
}  // namespace brindlemar
