/*
 * Checks the blockers that close off board cells, and the bombs that damage pieces. Each blocker
 * test boots its own game with a chosen remote config and world, then taps blockers and compares
 * the silver, the free cells and the blockers left. The bomb test starts a plain run instead and
 * drops bombs with hand-made data. Free cells serve as the common measure: the open board has 30,
 * and a blocker, piece or bomb makes its cells busy.
 */
#include "engine/content/Content.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/grid/GridGPBombData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/Sight.h"
#include "run/FSMManager.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/blockers/GridGPBomb.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPSlot.h"
#include "support/BoardTest.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

class BlockersTest : public BoardTest {
protected:
    /// The tutorial is not over, so blockers stand, but none of its steps gets in the way.
    void StartWithBlockers(std::string remoteConfig = {}, int world = 0) {
        const auto prepare = [world](Preferences& save) {
            save.SetInt("TutoDone", 0);
            save.SetInt("World", world);
        };
        // Replaces a game that is already running, so one test can start several in a loop. The
        // save is prepared through the settings because it has to be in place when the game
        // starts.
        m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig), .prepare = prepare});
        m_Game->Wait(0.1f);
    }

    // Null once the blocker has been opened, so Price and TapBlocker need one that still stands.
    static GridGPBlocker* Blocker(int index) { return Manager().GetBlocker(index); }
    static int Price(int index) { return Blocker(index)->GetData()->GetUnlockPrice(); }
    void TapBlocker(int index) { m_Game->Tap(Sight::PointOf(*Blocker(index))); }

    static int FreeCellCount() {
        return static_cast<int>(std::ranges::count(Board().GetGrid().GetSlots(), false, &GridGPSlot::IsBusy));
    }

    // The bomb is handed a pointer to `data`, which the caller must keep alive for as long as the
    // bomb may read it. Two bombs that share one `data` also share the values written last.
    static GridGPBomb& DropBomb(Vec2i cell, int seconds, int malus, GridGPBombData& data) {
        data.m_SecBeforeExplosion = seconds;
        data.m_Malus = malus;
        GridGPBomb& bomb = *Content::Current().LoadTemplate<GridGPBomb>("board/blockers/bomb").Spawn(&Board().Object());
        bomb.SetData(&data);
        bomb.Attach(Board().GetGridSlot(cell), true);
        bomb.PlayCountdown();
        return bomb;
    }
};

TEST_F(BlockersTest, TheRulesAndTheTutorialDecideHowManyCellsAreFree) {
    for (int world = 0; world < 6; ++world) {
        StartWithBlockers({}, world);
        EXPECT_EQ(FreeCellCount(), 2) << world;
    }
    const std::pair<const char*, int> cases[] = {
        {R"({"Onboarding": {"variantIndex": 1}})", 12},
        {kNewRules, 30},
        {R"({"NewGridSystem": {"enableSystem": true, "useSlotSetup": true}})", 28},
        {R"({"NewGridSystem": {"enableSystem": true, "useSlotSetup": true, "useBlockerSetup": true}})", 2},
    };
    for (const auto& [config, freeCells] : cases) {
        StartWithBlockers(config);
        EXPECT_EQ(FreeCellCount(), freeCells) << config;
    }
    // A run started without the blocker setup has the whole board open.
    StartRun();
    EXPECT_EQ(FreeCellCount(), 30);
}

TEST_F(BlockersTest, ATapOpensAnAffordableBlockerForGood) {
    StartWithBlockers();
    const int price = Price(1);
    const int gems = Blocker(1)->GetData()->m_HCReward;
    EarnSilver(price - 1);
    TapBlocker(1);
    ASSERT_TRUE(Blocker(1));

    // One short of the price before, the silver is now price - 1 + 4, so 3 must remain after the
    // purchase.
    EarnSilver(4);
    TapBlocker(1);
    EXPECT_FALSE(Blocker(1));
    EXPECT_EQ(Silver(), 3);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Hard), gems);
    // The two cells free at the start plus the six that this blocker covered.
    EXPECT_EQ(FreeCellCount(), 8);

    // A restart and a new run show that the opening was saved, not just applied to the board in
    // play.
    m_Game->Restart();
    m_Game->Wait(0.5f);
    ASSERT_TRUE(m_Game->Tap("PanelUI_Combat.OnPlayButton"));
    EXPECT_EQ(FreeCellCount(), 8);
    EXPECT_EQ(Manager().GetRemBlockerCount(), 3);
}

TEST_F(BlockersTest, AfterTheLevelANearlyAffordableBlockerOpensForAllThatIsLeft) {
    StartWithBlockers();
    EarnSilver(Price(2) - 20);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    ASSERT_TRUE(m_Game->WaitUntil([] { return Offers("EndLevelView.OnContinueButton"); }, 5));
    EXPECT_THAT(Sight::Views(), Not(Contains("EndRewardView")));

    // Blocker 3 is tried first, while there is still silver to spend. Blocker 2 costs 20 more than
    // is in hand, yet opens and takes the lot.
    TapBlocker(3);
    EXPECT_TRUE(Blocker(3));
    TapBlocker(2);
    EXPECT_FALSE(Blocker(2));
    EXPECT_EQ(Silver(), 0);

    ASSERT_TRUE(m_Game->Tap("EndLevelView.OnContinueButton"));
    EXPECT_THAT(Sight::Views(), Contains("EndRewardView"));
}

TEST_F(BlockersTest, ABombWeakensEachPieceAroundItOnceAndDestroysThoseTooWeak) {
    StartRun();
    Place("Plus1Bullets", {1, 0});
    Place("Plus4Bullets", {2, 1});
    Place("Plus2Bullets", {4, 0});
    GridGPBombData data;
    const Handle<GridGPBomb> defused = &DropBomb({5, 1}, 1, 2, data);
    // Had this bomb still gone off, the +2 next to it would not show "+2" at the end.
    defused->StopAndDestroy();
    const Handle<GridGPBomb> bomb = &DropBomb({2, 0}, 2, 1, data);

    // The countdown is 2 seconds, so the pieces are counted just before it ends, at 1.9, and just
    // after, at 2.1.
    m_Game->Wait(1.9f);
    EXPECT_EQ(PieceCount(), 3);
    m_Game->Wait(0.2f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(PieceCount(), 2);
    // The +1 is gone and the +4 lost one bullet, not one for each of its cells near the bomb. The
    // +2 and the new +3 keep five of the 30 cells busy.
    EXPECT_EQ(FreeCellCount(), 25);
    EXPECT_THAT(Sight::Texts(), Contains(Field(&Sight::SeenText::text, "+3")));
    EXPECT_THAT(Sight::Texts(), Contains(Field(&Sight::SeenText::text, "+2")));
}

}  // namespace
}  // namespace brindlemar
