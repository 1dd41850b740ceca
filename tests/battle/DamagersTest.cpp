/*
 * Checks what a thrown projectile does: the size and order of its blows, how throws are shared out
 * among enemies, and how a flight ends. Throw goes through the weapon, so the stats set with Give
 * shape the blow, while Launch spawns a projectile directly with a damage of 1. A stat keeps its
 * value until it is given again, so the later steps of a test build on the earlier ones.
 */
#include "battle/damagers/CombatDamager.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Time.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "run/GameManager.h"
#include "support/BattleTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

class DamagersTest : public BattleTest {
protected:
    DamagersTest() {
        HoldFire();
        Give("Damage", 40);
    }

    /// Throws once, and lists the blows that the target takes.
    std::vector<float> Throw(const Handle<CombatUnit_Enemy> target) {
        // Declared before the subscription, so that it outlives the handler that writes to it.
        std::vector<float> blows;
        const Subscription hurt =
            target->onDamageTaken.Subscribe([&](CombatUnit*, CombatUnit&, float damage) { blows.push_back(damage); });
        Weapon().CreateDamager(*target);
        m_Game.Wait(0.7f);
        return blows;
    }

    // Passes by the weapon and its 40 damage. The handle turns null once the projectile has ended,
    // which is how the tests see the end of a flight.
    static Handle<CombatDamager> Launch(Template<CombatDamager> projectile, CombatUnit& target) {
        CombatDamager* damager = projectile.SpawnAt(Hero().Object().Position());
        damager->Play(Hero(), target, 1);
        return damager;
    }
};

TEST_F(DamagersTest, TheFreezeDamageComesFirstAndItsFreezeEarnsTheFrozenBonus) {
    for (const auto* stat : {"FreezeProba", "DamageOnFrozen", "PoisonProba", "SlowProba"}) Give(stat, 1);
    Give("FreezeDamagePercent", 0.1f);
    const auto enemy = AddDummy(4, 500);
    // The freeze blow is 10% of a life of 500, so 50. The target is frozen by then, and a bonus of
    // 1 doubles the 40 to 80.
    EXPECT_THAT(Throw(enemy), ElementsAre(50, 80));
    EXPECT_TRUE(enemy->IsFrozen() && enemy->IsPoisoned() && enemy->IsSlow());

    for (const auto* stat : {"FreezeProba", "PoisonProba", "SlowProba"}) Give(stat, 0);
    EXPECT_THAT(Throw(AddDummy(4, 500)), ElementsAre(40)) << "a reused projectile keeps none of its rolls";
}

TEST_F(DamagersTest, BonusesCompoundBeforeTheCriticalAndAOneShotForgoesItsHeal) {
    for (const auto* stat : {"DamageOnWeak", "DamageOnSlow", "DamageOnStrong"}) Give(stat, 0.5f);
    Give("CriticalProba", 1);
    Give("RegenLifeOnCrit", 0.25f);
    Give("Life", 10);
    const auto weak = AddDummy(4, 1000);
    weak->TakeDamage(nullptr, 600);
    weak->Slow(9, 0.5f);
    // The dummy is down to 400 of 1000 and slowed, so two bonuses apply and the one for strong
    // targets does not: 40 to 60 to 90, then tripled by the critical to 270.
    EXPECT_THAT(Throw(weak), ElementsAre(40 * 1.5f * 1.5f * 3));
    // The critical heals a quarter of the total life of 100: 10 + 25.
    EXPECT_EQ(LifeOf(&Hero()), 35);

    Give("OneShotProba", 1);
    EXPECT_THAT(Throw(AddDummy(4, 9000)), ElementsAre(9000));
    EXPECT_EQ(LifeOf(&Hero()), 35);
}

TEST_F(DamagersTest, NoBulletIsWastedOnADoomedEnemyOrThrownOutOfRange) {
    const auto near = AddDummy(3, 100), next = AddDummy(4, 70), beyond = AddDummy(Weapon().GetRange() + 0.1f, 100);
    for (int i = 0; i < 4; ++i) Hero().CreateDamagerOnWeapon(0);
    // Two bullets leave 20 of the 100 life uncovered, so a third is still thrown at this enemy.
    // The fourth finds it doomed and goes to the next.
    EXPECT_EQ(near->GetStat("PendingDamage"), 120);
    EXPECT_EQ(next->GetStat("PendingDamage"), 40);
    // One more bullet brings the second enemy to 80 against a life of 70. The other three have no
    // target left in range.
    for (int i = 0; i < 4; ++i) Hero().CreateDamagerOnWeapon(0);
    m_Game.Wait(1);
    EXPECT_FALSE(near->IsAlive() || next->IsAlive());
    EXPECT_EQ(LifeOf(beyond), 100);
}

TEST_F(DamagersTest, EveryWeaponHitsAWalkingTargetOnceFromCloseByAndOutlivesOneThatVanishes) {
    for (const WorldData* world : GameManager::Instance()->GetWorlds()) {
        for (const WeaponShardableData* weapon : world->m_WeaponShardables) {
            SCOPED_TRACE(weapon->m_Key);
            const auto walker = AddEnemy(5, 100), vanishing = AddDummy(5, 100);
            const auto hitting = Launch(weapon->m_DamagerPrefab, *walker);
            const auto stray = Launch(weapon->m_DamagerPrefab, *vanishing);
            std::vector<float> gaps;
            const Subscription hurt = walker->onDamageTaken.Subscribe([&](CombatUnit*, CombatUnit& target, float) {
                gaps.push_back(glm::distance(Vec2(hitting->Object().Position()), Vec2(target.GetCenter())));
            });
            // Its projectile is already in flight and has to end without a target.
            vanishing->Destroy();
            EXPECT_TRUE(m_Game.WaitUntil([&] { return !hitting && !stray; }, 1.5f));
            EXPECT_THAT(gaps, ElementsAre(testing::Lt(0.7f)));
            walker->Destroy();
        }
    }
}

TEST_F(DamagersTest, AFlightOfNoDurationEndsEvenInAPause) {
    const auto overhead = AddDummy(0, 100);
    Time::SetScale(0);
    m_Game.Step();
    const auto& weapons = GameManager::Instance()->GetWorld().m_WeaponShardables;
    const auto lobbed = std::ranges::find_if(weapons, [](const WeaponShardableData* weapon) {
        return weapon->m_DamagerPrefab->Type().name == "CombatDamager_DeterministicBullet";
    });
    const Handle<CombatDamager> damager = Launch((*lobbed)->m_DamagerPrefab, *overhead);
    m_Game.Step();
    m_Game.Step();
    EXPECT_FALSE(damager);
    // The blow still lands, although no game time passes: 100 less the damage of 1.
    EXPECT_EQ(LifeOf(overhead), 99);
}

}  // namespace
}  // namespace brindlemar
