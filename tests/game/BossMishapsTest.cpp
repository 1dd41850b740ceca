/*
 * Stages rare moments of a boss fight, such as a death by reflected damage, a piece in the
 * player's hand or a level that ends with orbs in the air, and checks that the fight still
 * settles. A test meets a boss, arranges the board, then alternates between waiting for something
 * to appear or vanish and acting on it. m_Endings gathers the outcomes of the level, true when the
 * hero wins, so comparing it with a single element also shows that the level ended just once. The
 * loops that check it clear it before the next fight.
 */
#include "battle/bosses/minions/CombatUnit_BossSbire.h"
#include "battle/orbs/BossOrb.h"
#include "battle/units/CombatManager.h"
#include "playtest/Sight.h"
#include "run/blockers/GridGPBomb.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridGPWeaponSlot.h"
#include "support/BossTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The awkward moments of a boss fight.
class BossMishapTest : public BossTest {
protected:
    [[nodiscard]] bool OrbsFly() {
        return Soon([] { return CountOf<BossOrb>() > 0; });
    }
    // True at once while no orb exists, so a test first waits until something has been thrown;
    // otherwise the wait could end before the boss has acted.
    [[nodiscard]] bool OrbsLand() {
        return Soon([] { return CountOf<BossOrb>() == 0; });
    }
    /// Takes the revive that the hero's death offers.
    void Revive() {
        // With no uncovered button of this handler on screen nothing is tapped and nothing fails,
        // so callers wait for the offer first and assert afterwards that the hero is alive.
        for (const Sight::SeenButton& button : Sight::Buttons()) {
            if (button.handler == "RVButton.OnRVButton" && !button.isCovered) m_Game->Tap(button.point);
        }
    }
    static void Reflect(float fraction) {
        Hero().SendStatModifier("DamageReflection", fraction, ModifierType::OVERRIDE);
    }
};

TEST_F(BossMishapTest, ABossDiesOfItsOwnReflectedBlow) {
    ASSERT_NO_FATAL_FAILURE(Meet("troll"));
    Reflect(1000);
    ASSERT_TRUE(Soon([this] { return !m_Boss->IsAlive(); }));
    // Read once the boss is dead, so the comparison covers the 1.5 seconds after its death, when
    // no further blow may land.
    const float life = Hero().GetStat("Life");
    m_Game->Wait(1.5f);
    EXPECT_FALSE(m_Boss) << "the body is removed";
    EXPECT_EQ(Hero().GetStat("Life"), life);
    EXPECT_THAT(m_Endings, ElementsAre(true));
}

TEST_F(BossMishapTest, ABossFasterThanTheWholeLaneInAFrameStillStopsAtTheHero) {
    ASSERT_NO_FATAL_FAILURE(Meet("troll"));
    // Even at a thousand frames a second this speed would cover 1000 units in one frame, far
    // beyond the 10 units of distance allowed below.
    m_Boss->SetSpeed(1e6f);
    ASSERT_TRUE(Soon(&IsHeroHurt));
    EXPECT_LT(std::abs(m_Boss->Object().Position().x - Hero().Object().Position().x), 10);
}

TEST_F(BossMishapTest, AReflectedBlastFellsTheEyeMonsterWhichStillRises) {
    ASSERT_NO_FATAL_FAILURE(Meet("eye-monster"));
    Reflect(1000);
    Hurt(*m_Boss, 0.6f);
    ASSERT_TRUE(Soon([this] { return !m_Boss->IsAlive(); }));
    const float x = m_Boss->Object().Position().x;
    // The same unit comes back to life, so m_Boss stays usable through its first death, and the
    // exact comparison of x shows that it rises where it fell.
    ASSERT_TRUE(Soon([this] { return m_Boss->IsAlive(); }));
    EXPECT_EQ(m_Boss->Object().Position().x, x);
    // Reflection is still on, so the second life ends without more help from the test. The two
    // seconds that follow leave time for a wrong second ending to show up.
    ASSERT_TRUE(Soon([this] { return !m_Endings.empty(); }));
    m_Game->Wait(2);
    EXPECT_THAT(m_Endings, ElementsAre(true));
}

TEST_F(BossMishapTest, AReflectedBiteStingsTheDinoIntoAStomp) {
    ASSERT_NO_FATAL_FAILURE(Meet("dino"));
    Place("Plus8Bullets", {0, 0});
    // Scaled so that a single bite costs the dino 40% of its life. With a life of 1000 and a
    // damage of 50 the fraction is 8, and 50 * 8 = 400 leaves 0.6. A second bite would leave 0.2
    // and fail the check below.
    Reflect(0.4f * m_Boss->GetStat("TotalLife") / m_Boss->GetStat("Damage"));
    ASSERT_TRUE(OrbsFly());
    EXPECT_NEAR(m_Boss->GetLifePercent(), 0.6f, 1e-3f);
    KillEverything();
    EXPECT_THAT(m_Endings, ElementsAre(true));
}

TEST_F(BossMishapTest, OrbsOutliveThePiecesThatAreMergedOrSold) {
    ASSERT_NO_FATAL_FAILURE(Meet("robot"));
    const GridGPObject& target = Place("Plus1Bullets", {0, 0});
    const GridGPObject& merged = Place("Plus1Bullets", {0, 2});
    const GridGPObject& sold = Place("Plus2Bullets", {3, 3});
    ASSERT_TRUE(OrbsFly());
    DragOnto(merged, target);
    Sell(sold);
    // The merge and the sale have left one piece of three, yet all three orbs fly on, two of them
    // towards pieces that are gone.
    ASSERT_EQ(CountOf<BossOrb>(), 3);
    ASSERT_TRUE(OrbsLand());
    ASSERT_EQ(PieceCount(), 1);
    EXPECT_FALSE(Manager().GetGridObjects().front()->Object().Find("Stun"));
}

TEST_F(BossMishapTest, APieceInHandIsStunnedOrWeakenedButNotSnatched) {
    for (const std::string boss : {"robot", "rider", "dino"}) {
        SCOPED_TRACE(boss);
        ASSERT_NO_FATAL_FAILURE(Meet(boss));
        const GridGPObject& piece = Place("Plus2Bullets", {0, 0});
        // A wound sets off the dino's stomp, as the reflected bite does above; the other two
        // bosses throw without one.
        if (boss == "dino") Hurt(*m_Boss, 0.4f);
        ASSERT_TRUE(OrbsFly());
        // Grabbed after the throw and released after the landing, so that the orb arrives while
        // the piece is in the hand.
        Hold(piece, Sight::DropPoint(piece, {3, 3}));
        ASSERT_TRUE(OrbsLand());
        m_Game->Release();
        EXPECT_EQ(PieceAt({3, 3}), &piece);
        EXPECT_EQ(piece.Object().Find("Stun") != nullptr, boss == "robot");
        EXPECT_EQ(BulletsOf(piece), boss == "dino" ? 1 : 2);
        EXPECT_THAT(m_Game->TakeErrors(), IsEmpty());
    }
}

TEST_F(BossMishapTest, AnOrbThatFindsTheReserveFullLeavesThePiece) {
    ASSERT_NO_FATAL_FAILURE(Meet("rider"));
    const GridGPObject& piece = Place("Plus1Bullets", {0, 0});
    ASSERT_TRUE(OrbsFly());
    // The reserve fills up between the throw and the landing, so the rider still throws but its
    // orb has nowhere to put the piece.
    for (int i = 0; i < 3; ++i) Add("CoinBlock");
    ASSERT_TRUE(OrbsLand());
    EXPECT_EQ(PieceAt({0, 0}), &piece);
}

TEST_F(BossMishapTest, TheLevelEndsWithOrbsAndMinionsInFlight) {
    const std::pair<const char*, bool> fights[] = {
        {"rider", true}, {"troll", false}, {"golem", true}, {"devil", true}, {"cave-worm", false}};
    for (const auto& [boss, heroWins] : fights) {
        SCOPED_TRACE(boss);
        m_Endings.clear();
        ASSERT_NO_FATAL_FAILURE(Meet(boss));
        Place("Plus1Bullets", {0, 0});
        // Some of these bosses throw orbs and others send minions, so either kind counts as being
        // in flight.
        ASSERT_TRUE(Soon([] { return CountOf<BossOrb>() + CountOf<CombatUnit_BossSbire>() > 0; }));
        Hurt(heroWins ? static_cast<CombatUnit&>(*m_Boss) : Hero(), 2);
        ASSERT_TRUE(OrbsLand());
        EXPECT_FALSE(IsWeaponUnder("WeaponFrequencyFactor"));
        m_Game->Wait(3);
        EXPECT_THAT(m_Endings, ElementsAre(heroWins));
        EXPECT_THAT(m_Game->TakeErrors(), IsEmpty());
    }
}

TEST_F(BossMishapTest, ABombTakesTheCellOfAPieceInHandAndAFullGridGetsNone) {
    ASSERT_NO_FATAL_FAILURE(Meet("devil"));
    FillGridBut({5, 4});
    const GridGPObject& piece = Place("Plus1Bullets", {5, 4});
    // The hero's first wound shows that the fight is under way, so a count of zero bombs is due to
    // the full grid and not to a boss that has yet to act.
    ASSERT_TRUE(Soon(IsHeroHurt));
    EXPECT_EQ(CountOf<GridGPBomb>(), 0);

    // Lifting the piece frees the only cell that a bomb can take. On release that cell is
    // occupied, so the piece ends up in a drop slot.
    Hold(piece, {540, 400});
    ASSERT_TRUE(Soon([] { return CountOf<GridGPBomb>() > 0; }));
    m_Game->Release();
    EXPECT_TRUE(piece.GetDropSlot());

    const int pieces = PieceCount();
    Sell(*PieceAt({4, 4}));
    Hold(*PieceAt({5, 3}), {540, 400});
    ASSERT_TRUE(Soon([] { return CountOf<GridGPBomb>() == 0; }));
    m_Game->Release();
    EXPECT_TRUE(PieceAt({5, 3})) << "it was out of the blast";
    // The sale accounts for one of the two and the bomb for the other.
    EXPECT_EQ(PieceCount(), pieces - 2);
}

TEST_F(BossMishapTest, TheLevelEndsWithABombInFlight) {
    for (const bool heroWins : {true, false}) {
        m_Endings.clear();
        ASSERT_NO_FATAL_FAILURE(Meet("devil"));
        FillGridBut({2, 2});
        ASSERT_TRUE(Soon([] { return CountOf<GridGPBomb>() > 0; }));
        Hurt(heroWins ? static_cast<CombatUnit&>(*m_Boss) : Hero(), 2);
        // A single frame, because after a longer wait the bomb might be gone by itself in the case
        // where the hero falls, and the count of 1 would fail.
        m_Game->Step();
        EXPECT_EQ(CountOf<GridGPBomb>(), heroWins ? 0 : 1) << "only the devil's death takes its bombs along";
        m_Game->Wait(6);
        EXPECT_FALSE(Board().GetGridSlot({2, 2})->GetEntity());
        EXPECT_THAT(m_Endings, ElementsAre(heroWins));
        EXPECT_THAT(m_Game->TakeErrors(), IsEmpty());
    }
}

TEST_F(BossMishapTest, ATrollWithNoWeaponToAimAtThrowsNoOrb) {
    ASSERT_NO_FATAL_FAILURE(Meet("troll"));
    Board().GetWeaponSlot(0)->SetEnabled(false);
    EXPECT_FALSE(m_Game->WaitUntil([] { return CountOf<BossOrb>() > 0; }, 6));
}

TEST_F(BossMishapTest, ABossInMidFightWhenTheHeroFallsFightsOnAfterTheRevive) {
    ASSERT_NO_FATAL_FAILURE(Meet("troll", {.revives = 1}));
    ASSERT_TRUE(Soon(IsHeroHurt));
    Hurt(Hero(), 1);
    m_Game->Wait(1);
    Revive();
    ASSERT_TRUE(Hero().IsAlive());

    const float life = Hero().GetStat("Life");
    EXPECT_TRUE(Soon([life] { return Hero().GetStat("Life") < life; }));
    EXPECT_THAT(m_Endings, IsEmpty());
}

TEST_F(BossMishapTest, ARevivedHeroWalksUpToABossThatStaysIdle) {
    ASSERT_NO_FATAL_FAILURE(Meet("slime", {.revives = 1}));
    m_Game->Wait(0.2f);
    Hurt(Hero(), 1);
    const float x = m_Boss->Object().Position().x;
    Hurt(*m_Boss, 0.5f);
    EXPECT_EQ(m_Boss->GetLifePercent(), 1) << "nothing hurts it while the hero is dead";
    m_Game->Wait(1);
    Revive();
    ASSERT_TRUE(Hero().IsAlive());

    // One hit now takes the whole life of the boss. As the boss keeps its x, it is the hero who
    // has to close the distance.
    Hero().SendStatModifier("Damage", m_Boss->GetStat("TotalLife"), ModifierType::OVERRIDE);
    ASSERT_TRUE(Soon([this] { return !m_Boss->IsAlive(); }));
    EXPECT_EQ(m_Boss->Object().Position().x, x);
    KillEverything();
    EXPECT_THAT(m_Endings, ElementsAre(true));
}

}  // namespace
}  // namespace brindlemar
