/*
 * Checks how units are found, hurt, slowed, frozen, poisoned and cleared away, by watching an
 * enemy from outside: its life, the distance it covers and the effects hanging below it. Wait and
 * Step move the clock, and many checks fall just before and just after the moment that matters, so
 * the waits within a test add up and cannot be changed one by one. The fixture holds the hero's
 * fire, so that enemies lose life to what the test does.
 */
#include "battle/units/CombatManager.h"
#include "battle/units/LifeBar.h"
#include "battle/units/Teams.h"
#include "foundation/pools/FXScript.h"
#include "support/BattleTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

class UnitsTest : public BattleTest {
protected:
    UnitsTest() { HoldFire(); }

    float DistanceWalked(const Handle<CombatUnit_Enemy> enemy, float seconds) {
        // A copy, since the enemy moves on during the wait.
        const Vec3 start = enemy->Object().Position();
        m_Game.Wait(seconds);
        return enemy->DistanceTo(start);
    }

    static int EffectsOn(const CombatUnit& unit) { return Count(unit.Object().GetAllBelow<FXScript>()); }
};

TEST_F(UnitsTest, SearchesSkipTheDoomedAndDisagreeAboutTheEdgeOfTheRange) {
    const CombatManager& registry = *CombatManager::Instance();
    const Vec3 from = Hero().Object().Position();
    const auto far = AddDummy(4, 100), first = AddDummy(2, 100), second = AddDummy(-2, 100);
    // Two enemies stand 2 away on opposite sides, and the one added first wins the tie.
    EXPECT_EQ(registry.FindNearestUnit(from, kEnemyTeam), first);

    // Pending damage equal to the life does not yet doom a unit. One point more does, as the next
    // step shows.
    first->SendStatModifier("PendingDamage", 100, ModifierType::OFFSET);
    EXPECT_EQ(registry.FindNearestUnit(from, kEnemyTeam), first);
    first->SendStatModifier("PendingDamage", 1, ModifierType::OFFSET);
    EXPECT_THAT(registry.FindDistanceOrderedUnits(from, kEnemyTeam), ElementsAre(second.Get(), far.Get()));
    EXPECT_EQ(Count(registry.GetUnits(kEnemyTeam)), 3);

    second->TakeDamage(nullptr, 100);
    // The remaining enemy stands exactly 4 away: this search counts the edge as in range, the
    // ordered one does not.
    EXPECT_EQ(registry.FindNearestUnit(from, kEnemyTeam, 4), far);
    EXPECT_THAT(registry.FindDistanceOrderedUnits(from, kEnemyTeam, 4), testing::IsEmpty());
}

TEST_F(UnitsTest, LifeFollowsTheTotalAndStaysWithinIt) {
    const auto enemy = AddDummy(4, 100);
    enemy->TakeDamage(nullptr, 20);
    enemy->SetLife(150);
    // The change of the total is applied to the life as well: 80 + 50 is 130, then 130 - 90 is 40.
    // The lost 20 stay lost throughout.
    EXPECT_EQ(LifeOf(enemy), 130);
    enemy->SetLife(60);
    EXPECT_EQ(LifeOf(enemy), 40);
    enemy->Heal(500);
    EXPECT_EQ(LifeOf(enemy), 60);
}

TEST_F(UnitsTest, ASlowKeepsTheStrongerFactorAndTheLongerTime) {
    const auto enemy = AddEnemy(9, 100);
    const float speed = enemy->GetStat("Speed");
    enemy->Slow(1, 0.5f);
    enemy->Slow(2, 0.9f);
    EXPECT_EQ(EffectsOn(*enemy), 1);
    // The factor of 0.5 comes from the first slow and the 2 seconds from the second, so the enemy
    // covers one second's worth of its full speed. In the second after that it walks unslowed.
    EXPECT_NEAR(DistanceWalked(enemy, 2), speed, 0.03f);
    EXPECT_NEAR(DistanceWalked(enemy, 1), speed, 0.03f);
    EXPECT_EQ(EffectsOn(*enemy), 0);
}

TEST_F(UnitsTest, AnEnemyTooFastToStopInAStepStillHaltsInReachAndStrikes) {
    const auto enemy = AddEnemy(9, 100);
    enemy->SendStatModifier("Speed", 1e4f, ModifierType::OVERRIDE);
    const float life = LifeOf(&Hero());
    m_Game.Wait(0.5f);
    // Measured after it has arrived: a step at this speed could carry it far past the hero, and it
    // must not swing back and forth.
    EXPECT_EQ(DistanceWalked(enemy, 2), 0);
    EXPECT_LT(LifeOf(&Hero()), life);
}

TEST_F(UnitsTest, AFreezeHoldsAnEnemyEvenBeforeItsFirstStep) {
    const auto enemy = AddEnemy(9, 100);
    for (const int framesOfWalking : {0, 1, 30}) {
        for (int i = 0; i < framesOfWalking; ++i) m_Game.Step();
        enemy->Freeze(1);
        // The shorter freeze must not cut the first one short: the enemy still stands at 0.95
        // seconds and moves soon after 1.
        enemy->Freeze(0.2f);
        EXPECT_EQ(DistanceWalked(enemy, 0.95f), 0);
        EXPECT_GT(DistanceWalked(enemy, 0.2f), 0);
    }
}

TEST_F(UnitsTest, ASecondPoisonPostponesTheTickAndATickKillsWithoutAnAttacker) {
    std::vector<std::string> events;
    const auto enemy = AddEnemy(9, 100, [&](CombatUnit&) { events.push_back("died"); });
    const Subscription hurt = enemy->onDamageTaken.Subscribe(
        [&](CombatUnit* from, CombatUnit&, float) { events.push_back(from ? "struck" : "ticked"); });

    enemy->Poison(5, 1, 0.6f);
    m_Game.Wait(0.8f);
    enemy->Poison(1, 2, 0.1f);
    m_Game.Wait(0.8f);
    // At 1.6 seconds the tick due at 1 has not come, because the poison at 0.8 restarted the
    // period.
    EXPECT_EQ(LifeOf(enemy), 100);
    m_Game.Wait(0.3f);
    // The tick comes at 1.8, so the shorter period of 1 was kept, and it takes 60, so the stronger
    // share of 0.6 was kept too.
    EXPECT_NEAR(LifeOf(enemy), 40, 0.001f);
    m_Game.Wait(1);
    // The second tick kills, and the death is heard before the damage that caused it. Both ticks
    // arrive with a null attacker.
    EXPECT_THAT(events, ElementsAre("ticked", "died", "ticked"));
}

TEST_F(UnitsTest, ADeadEnemyLiesForASecondAndGivesItsBarAndEffectsBack) {
    const auto enemy = AddDummy(4, 100);
    enemy->Freeze(9);
    enemy->Poison(9, 9, 0);
    // Both handles are taken while the enemy still exists, as nothing can be looked up below it
    // later. The freeze effect comes first, so the poison is at 1.
    const Handle<LifeBar> bar = enemy->Object().GetAllBelow<LifeBar>().at(0);
    const Handle<FXScript> poison = enemy->Object().GetAllBelow<FXScript>().at(1);
    EXPECT_FALSE(bar->IsLive());
    enemy->TakeDamage(nullptr, 1);
    EXPECT_TRUE(bar->IsLive());

    enemy->TakeDamage(nullptr, 99);
    enemy->Freeze(9);
    EXPECT_FALSE(enemy->IsFrozen());
    EXPECT_FALSE(bar->IsLive());
    m_Game.Wait(1.2f);
    EXPECT_TRUE(enemy);
    m_Game.Wait(0.15f);
    EXPECT_FALSE(enemy);
    // The bar and the effect outlive the enemy: they are switched off for reuse, not destroyed
    // along with it.
    EXPECT_TRUE(bar && poison && !poison->IsLive());
}

TEST_F(UnitsTest, AnEnemyStrikesMidSwingOncePerPeriodHoweverOftenItIsInterrupted) {
    const auto enemy = AddEnemy(1, 100);
    // The checks bracket the blows: the first falls between 0.28 and 0.4 seconds, the second
    // between 1.4 and 1.65, the third by 2.9. The short freeze brings no extra blow.
    m_Game.Wait(0.28f);
    EXPECT_EQ(LifeOf(&Hero()), 100);
    m_Game.Wait(0.12f);
    EXPECT_EQ(LifeOf(&Hero()), 90);

    enemy->Freeze(0.05f);
    m_Game.Wait(1);
    EXPECT_EQ(LifeOf(&Hero()), 90);
    m_Game.Wait(0.25f);
    EXPECT_EQ(LifeOf(&Hero()), 80);
    m_Game.Wait(1.25f);
    EXPECT_EQ(LifeOf(&Hero()), 70);
}

TEST_F(UnitsTest, PlayingAgainAddsOnlyTheHandlersThatAreNew) {
    std::string heard;
    const CombatUnit::OnDie first = [&heard](CombatUnit&) { heard += "first "; };
    const auto enemy = AddEnemy(5, 10, first);
    // The same handler object again, so it must not be heard twice. The lambda on the next line is
    // a new one and is added.
    enemy->Play(kEnemyTeam, kHeroTeam, {}, first);
    enemy->Play(kEnemyTeam, kHeroTeam, {}, [&heard](CombatUnit&) { heard += "second"; });
    enemy->Die();
    EXPECT_EQ(heard, "first second");
}

}  // namespace
}  // namespace brindlemar
