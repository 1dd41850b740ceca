/*
 * Follows bullets from a weapon through the pieces beside it and onto the belt. A hit walk visits
 * the connected pieces one after another, and the bullets that each adds travel along the belt as
 * items that may carry several at once. The tests silence the weapon's own fire, so that a walk
 * started by hand, a direct call to the belt or a direct hit on a piece is the only source of the
 * bullets they count. Pauses, sales, stuns and maluses then interfere at chosen moments.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "run/GameManager.h"
#include "run/flow/HitWalk.h"
#include "run/flow/PathBullet.h"
#include "run/flow/PathSender.h"
#include "support/BoardTest.h"

namespace brindlemar {
namespace {

class BulletFlowTest : public BoardTest {
protected:
    static CombatUnit_Character& Hero() { return *GameManager::Instance()->GetCharacter(); }
    static CombatUnit_CharacterWeapon& Weapon() { return *Hero().GetWeapons().at(0); }

    /// The weapon then fires only when the test says so.
    void StartQuietRun(std::string remoteConfig = {}) {
        StartRun(std::move(remoteConfig));
        // AttackFrequency is the time between two shots, not their rate, so a huge value puts the
        // next shot out of reach.
        Weapon().SendStatModifier("AttackFrequency", 1e6f, ModifierType::OVERRIDE);
    }

    static int BulletsOnTheBelt() {
        int bullets = 0;
        for (const PathBullet* item : Board().Object().GetAllBelow<PathBullet>()) bullets += item->GetCount();
        return bullets;
    }

    /// The bullet count after that many hits, each of which reaches the piece with `bullets`.
    static int Hit(GridGPObject& piece, int times, int bullets = 0, int multiplier = 1) {
        int count = 0;
        // The count is reset before each hit, so the result is what the last hit made of it and
        // not a running total.
        for (int i = 0; i < times; ++i) piece.Hit(Weapon(), count = bullets, multiplier);
        return count;
    }
};

TEST(ConveyorItemSizeTest, ItemsShrinkAsAVolleyRunsOut) {
    // The pairs sit on both sides of each step: up to 4 left gives size 1, up to 8 size 2, up to
    // 12 size 3, and from 13 on the size stays at 4.
    const std::pair<int, int> sizes[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}, {13, 4}, {500, 4}};
    for (const auto& [remaining, size] : sizes) EXPECT_EQ(ConveyorItemSize(remaining), size) << remaining;
}

TEST_F(BulletFlowTest, OnlyPiecesToTheRightAreLitAndEachIsHitOnce) {
    StartQuietRun(R"({"GridSignsAndFeedbacks": {"enableSystem": true}})");
    const GridGPObject& first = Place("Plus8Bullets", {0, 0});
    const GridGPObject& touchedTwice = Place("Plus4Bullets", {2, 0});
    Place("Plus1Bullets", {2, 1});
    const GridGPObject& below = Place("Plus2Bullets", {0, 2});
    EXPECT_TRUE(touchedTwice.IsActive());
    EXPECT_FALSE(below.IsActive());
    // The shot's own bullet plus 8, 4 and 1. The piece that is touched twice adds its 4 once, and
    // the one below the chain adds nothing.
    EXPECT_EQ(Weapon().Evaluate().bullets, 1 + 8 + 4 + 1);

    StartHitWalk(Weapon(), {.bulletCount = 1});
    m_Game->Wait(0.5f);
    // One less than above, because the bullet that starts the walk is not put on the belt.
    EXPECT_EQ(BulletsOnTheBelt(), 8 + 4 + 1);

    DragTo(first, {4, 3});
    EXPECT_FALSE(touchedTwice.IsActive());
}

TEST_F(BulletFlowTest, AWalkStopsAtAPieceThatWasSold) {
    StartQuietRun();
    Place("Plus1Bullets", {0, 0});
    GridGPObject& middle = Place("Plus2Bullets", {1, 0});
    Place("Plus8Bullets", {3, 0});
    StartHitWalk(Weapon(), {.bulletCount = 1});
    // Sold before a frame has passed: the first piece has already been hit and gives 1 bullet, but
    // neither the 2 of the sold piece nor the 8 behind it may follow.
    Manager().SellObject(middle);
    m_Game->Wait(0.5f);
    EXPECT_EQ(BulletsOnTheBelt(), 1);
}

TEST_F(BulletFlowTest, TheBeltCarriesSingleBulletsAtAHundredAndTwentyASecond) {
    StartQuietRun();
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 2; ++i) Board().GenerateTreadmillBullets(0, 1);
        m_Game->Step();
    }
    EXPECT_GT(BulletsOnTheBelt(), 100);
    Board().GenerateTreadmillBullets(0, 400);
    // Drops what is left of the 400 bullets. Otherwise the senders would go on feeding the belt,
    // and it could not run empty in 1.1 seconds.
    Board().ClearTreadmillSenders();
    m_Game->Wait(1.1f);
    EXPECT_EQ(BulletsOnTheBelt(), 0);
}

TEST_F(BulletFlowTest, APauseHoldsTheBeltTheWalkAndTheStuns) {
    StartQuietRun();
    Place("Plus1Bullets", {0, 0});
    Place("Plus2Bullets", {1, 0});
    GridGPObject& stunned = Add("Plus4Bullets");
    stunned.Stun(0.2f);
    GameManager::Instance()->PauseGame(GameManager::PauseReason::GENERAL);
    m_Game->Step();
    const int before = BulletsOnTheBelt();
    StartHitWalk(Weapon(), {.bulletCount = 1});
    Board().GenerateTreadmillBullets(0, 10);
    m_Game->Wait(1.5f);
    // The walk hits Plus1Bullets at once for 1 bullet, and the first item of a volley of 10 has
    // size 3.
    EXPECT_EQ(BulletsOnTheBelt(), before + 1 + 3) << "the first piece and the first item at once, then nothing";
    // The wait was far longer than the stun of 0.2 seconds, so paused time does not count towards
    // it.
    EXPECT_EQ(Hit(stunned, 1), 0);

    GameManager::Instance()->ResumeGame(GameManager::PauseReason::GENERAL);
    m_Game->Wait(0.3f);
    EXPECT_EQ(Hit(stunned, 1), 4);
}

TEST_F(BulletFlowTest, LevelsMalusesAndStunsChangeTheBulletsAdded) {
    StartQuietRun();
    GridGPObject& piece = Add("Plus2Bullets");
    EXPECT_FALSE(piece.CanApplyMalus(2));
    piece.SetMergeLevel(3);
    piece.ApplyMalus(5);
    // Each merge level doubles the bullets, so 2 becomes 16 at level 3, and the malus of 5 leaves
    // 11.
    EXPECT_EQ(Hit(piece, 1), 11);
    // The multiplier comes before the malus: 16 * 2 - 5 = 27.
    EXPECT_EQ(Hit(piece, 1, 0, 2), 27);
    piece.ApplyMalus(50);
    // A malus larger than the bullets cannot push a hit below 1.
    EXPECT_EQ(Hit(piece, 1), 1);

    // After 0.8 seconds only the stun of 1 second still holds, and after 1.1 it is over. Neither
    // the last call (0.4) nor the sum (1.6) would pass both checks.
    for (const float seconds : {0.2f, 1.f, 0.4f}) piece.Stun(seconds);
    m_Game->Wait(0.8f);
    EXPECT_EQ(Hit(piece, 1), 0) << "the stun that ends last counts";
    m_Game->Wait(0.3f);
    EXPECT_EQ(Hit(piece, 1), 1);
}

TEST_F(BulletFlowTest, CountingPiecesPlayOnTheirLastHit) {
    StartQuietRun();
    ASSERT_TRUE(m_Game->WaitUntil([] { return CombatManager::Instance()->HasUnit(kEnemyTeam); }, 5));
    const CombatUnit& enemy = *CombatManager::Instance()->GetUnits(kEnemyTeam).front();
    const auto play = [this](std::string_view key, int hits, int bullets = 0) {
        GridGPObject& piece = Add(key);
        const int count = Hit(piece, hits, bullets);
        // Removed after use, so that each call counts hits on a new piece.
        piece.SelfDestroy();
        return count;
    };

    const int before = Silver();
    play("CoinBlock", 14);
    EXPECT_EQ(Silver() - before, 6);
    EXPECT_EQ(play("MultiplyBlock", 3, 5), 5);
    EXPECT_EQ(play("MultiplyBlock", 4, 5), 10);
    play("DamageBlock", 6);
    EXPECT_FLOAT_EQ(enemy.GetLifePercent(), 0.75f);
    play("FreezeBlock", 9);
    EXPECT_TRUE(enemy.IsFrozen());
    // Leaves the hero almost dead, so that there is room for the heal to show.
    Hero().SendStatModifier("Life", 1, ModifierType::OVERRIDE);
    play("HealBlock", 8);
    EXPECT_GT(Hero().GetStat("Life"), 1);
}

}  // namespace

}  // namespace brindlemar
