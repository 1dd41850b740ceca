/*
 * Checks the hero's side of a fight: how blows are softened and thrown back, death and revival,
 * bonuses, volleys and cooldowns. HeroTest puts enemies before a hero who is already fighting and
 * reads the results from life, stats, events, errors and sounds. Unless a test calls HoldFire, the
 * hero may also throw by itself during a wait. ArsenalTest boots a game from saved values instead,
 * since which weapons are unlocked has to be settled before the run starts.
 */
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Time.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"
#include "support/BattleTest.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

class HeroTest : public BattleTest {
protected:
    /// The life that each of so many blows of 10 takes.
    static std::vector<float> Losses(int blows, CombatUnit* from = nullptr) {
        // Measured as the difference in life around each blow, so a blocked one counts as 0 and
        // keeps its place in the list.
        std::vector<float> losses;
        while (Count(losses) < blows) {
            const float before = LifeOf(&Hero());
            Hero().TakeDamage(from, 10);
            losses.push_back(before - LifeOf(&Hero()));
        }
        return losses;
    }
};

TEST_F(HeroTest, BlocksComeBeforeArmourAndArmourBeforeReductionButAllIsReflected) {
    const auto attacker = AddDummy(4, 100);
    Hero().EnableFeature("BlockEveryXHits", {2.5f});
    Give("Armor", 2);
    Give("DamageReduction", 0.25f);
    Give("DamageReflection", 0.5f);
    // The 2.5 works as 2, so blows 2, 4 and 6 are blocked. The two points of armour swallow blows
    // 1 and 3. Blows 5 and 7 lose a quarter and cost 7.5. Were armour spent first, blow 3 would
    // already hurt.
    EXPECT_THAT(Losses(7, attacker), ElementsAre(0, 0, 0, 0, 7.5f, 0, 7.5f));
    // Half of the full 10 goes back for all seven blows, blocked ones included: 100 - 35.
    EXPECT_EQ(LifeOf(attacker), 65);
}

TEST_F(HeroTest, AReflectedBlowThatWinsTheLevelDoesNotAlsoLoseIt) {
    std::vector<bool> endings;
    const Subscription ended =
        GameManager::Instance()->onLevelFinished.Subscribe([&](int, bool won) { endings.push_back(won); });
    // The enemy's own blow, thrown back whole, kills it and wins the level from within the hero's
    // damage handling. The same blow would take the hero's last point of life, so a missing check
    // there would raise a second, lost ending.
    AddEnemy(1, 5, [](CombatUnit&) { FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS); });
    HoldFire();
    Give("Life", 1);
    Give("DamageReflection", 1);
    m_Game.Wait(1);
    EXPECT_TRUE(Hero().IsAlive());
    EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(HeroTest, AnAutoReviveRaisesNoDeathAndShieldsTheHeroForAWhile) {
    int deaths = 0;
    const Subscription died = Hero().onDie.Subscribe([&](CombatUnit&) { ++deaths; });
    Hero().EnableFeature("AutoRevive", {1, 0.5f});
    Hero().TakeDamage(nullptr, 500);
    // Falls within the shield of the revival, so the life stays at half.
    Hero().TakeDamage(nullptr, 500);
    EXPECT_EQ(LifeOf(&Hero()), 50);
    EXPECT_EQ(deaths, 0);

    m_Game.Wait(GameManager::Instance()->GetReviveInvulDuration() + 0.1f);
    const auto enemy = AddDummy(4, 100);
    // The one revival is spent and the shield has run out, so this blow kills. After that the
    // enemy takes no damage either, which the untouched 100 shows.
    Hero().TakeDamage(nullptr, 500);
    enemy->TakeDamage(nullptr, 500);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(LifeOf(enemy), 100);
}

TEST_F(HeroTest, AHeroRevivedOnItsWayToTheChestStillArrives) {
    int arrivals = 0;
    Hero().MoveTo(Hero().Object().Position() + kRight * 8.f, [&] { ++arrivals; });
    Hero().TakeDamage(nullptr, 500);
    Hero().Revive(1, 1);
    Time::SetScale(1);
    m_Game.Wait(3);
    // Exactly one: the walk is neither forgotten at the death nor reported twice.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(HeroTest, KillsAndWaveEndsPayTheirBonuses) {
    Give("Damage", 10);
    Give("Life", 10);
    Give("RegenLifeOnKillPercent", 0.25f);
    Give("RegenLifeWaveBonus", 0.5f);
    Give("DamageWaveBonus", 0.5f);
    Give("FreezeDurationWaveBonus", 1);
    AddDummy(4, 1)->TakeDamage(nullptr, 1);
    // The kill pays although the blow names no attacker: 10 plus a quarter of 100.
    EXPECT_EQ(LifeOf(&Hero()), 35);

    // Raised by hand, so no wave has to be played. The heal is half of the total life, 35 + 50,
    // and the damage grows by half, 10 to 15.
    GameManager::Instance()->onWaveFinished.Raise(0);
    EXPECT_EQ(LifeOf(&Hero()), 85);
    EXPECT_EQ(Weapon().GetStat("Damage"), 15);
    EXPECT_EQ(Weapon().GetStat("FreezeDuration"), 4);
}

TEST_F(HeroTest, ABulletOfNoWeaponIsReported) {
    Hero().CreateDamagerOnWeapon(5);
    // One call reports twice: index 5 is clamped to 2, the last slot, and that slot holds no
    // weapon here.
    EXPECT_THAT(m_Game.TakeErrors(), ElementsAre("Index out of range on weapon, index before clamp is 5",
                                                 "Try to create bullet on null weapon on index 2"));
}

TEST_F(HeroTest, AVolleyRidesTheConveyorAndEachOfItsBulletsIsThrown) {
    Give("Damage", 1);
    Give("ShotBonus", 0.5f);
    Give("DoubleShotProba", 1);
    Give("AttackTwiceProba", 1);
    const auto enemy = AddDummy(7, 100);
    // The volley has to be under way before the weapon is disabled, or there would be nothing to
    // ride on. Disabling it then keeps a second attack from adding to the count.
    ASSERT_TRUE(m_Game.WaitUntil([] { return Hero().IsAttacking() && !Weapon().IsReady(); }, 3));
    Weapon().SetEnabled(false);
    m_Game.Wait(5);
    // Each bullet does 1 damage, so the life lost counts the bullets: four. No pending damage is
    // left over, so none was announced without landing.
    EXPECT_EQ(LifeOf(enemy), 96);
    EXPECT_EQ(enemy->GetStat("PendingDamage"), 0);
}

TEST_F(HeroTest, AShutdownEmptiesTheCooldownAndASlowdownStretchesIt) {
    const auto secondsUntilReady = [&] {
        const float start = Time::Now();
        // Gives the new feature a frame to take effect before readiness is read. The start is
        // taken earlier, so this frame counts too.
        m_Game.Step();
        EXPECT_TRUE(m_Game.WaitUntil([] { return Weapon().IsReady(); }, 5));
        return Time::Now() - start;
    };
    Give("AttackFrequency", 0.5f);
    Hero().EnableFeature("WeaponShutdown", {0, Time::Now(), 1});
    Hero().EnableFeature("WeaponShutdown", {1, Time::Now(), 9});
    // AttackFrequency acts as a time in seconds. The shutdown lasts 1 second and a whole cooldown
    // of 0.5 follows. The 9 seconds belong to weapon 1 and do not touch this one.
    EXPECT_NEAR(secondsUntilReady(), 1.5f, 0.05f);

    Weapon().Play();
    Hero().EnableFeature("WeaponFrequencyFactor", {0, 4, Time::Now(), 1});
    // With a factor of 4, the first second covers just 0.25 of the cooldown. The other 0.25 runs
    // at normal pace, which makes 1.25.
    EXPECT_NEAR(secondsUntilReady(), 1.25f, 0.05f);
    EXPECT_FALSE(Weapon().HasFeature("WeaponFrequencyFactor"));
}

TEST_F(HeroTest, AHeroHiddenMidThrowAndInvulnerableFightsOnAndCanBeHurtAgain) {
    const auto throws = [this] {
        return std::ranges::count_if(m_Game.Machine().Sounds(),
                                     [](const auto& sound) { return sound.name.starts_with("Whoosh"); });
    };
    AddDummy(4, 1e6f);
    Hero().Revive(1, 1);
    Hero().CreateDamagerOnWeapon(0);
    Hero().Object().SetActive(false);
    m_Game.Wait(0.2f);
    Hero().Object().SetActive(true);

    // Read once the hero is back, so that sounds from before the hiding cannot satisfy the check.
    const auto before = throws();
    m_Game.Wait(6);
    EXPECT_GT(throws(), before);
    const float life = LifeOf(&Hero());
    Hero().TakeDamage(nullptr, 5);
    EXPECT_LT(LifeOf(&Hero()), life);
}

/// A run of the first world with its second weapon still locked.
class ArsenalTest : public GameTest {};

TEST_F(ArsenalTest, ALockedSlotStaysEmptyAndAnExtraShotGoesToTheLastWeaponAlone) {
    Boot({{"Weapon_stone-t3-volcano-axe_Unlock", 1}});
    Tap("PanelUI_Combat.OnPlayButton");
    CombatUnit_Character& hero = *GameManager::Instance()->GetCharacter();
    const auto& weapons = hero.GetWeapons();
    ASSERT_EQ(weapons.size(), 3u);
    // Stops the test here if a slot is empty, as both weapons are dereferenced below.
    ASSERT_TRUE(weapons[0] && weapons[2]);
    EXPECT_FALSE(weapons[1]);
    EXPECT_FALSE(BottomGP::Instance()->GetWeaponSlot(1)->IsEnabled());

    // Taken before the modifiers, so that the doubling is checked against whatever the weapons
    // start with.
    const float damages[] = {weapons[0]->GetStat("Damage"), weapons[2]->GetStat("Damage")};
    hero.SendStatModifier("ShotBonus", 1, ModifierType::OFFSET);
    hero.SendStatModifier("Damage", 2, ModifierType::MULTIPLIER);
    EXPECT_EQ(weapons[0]->GetStat("ShotBonus"), 0);
    EXPECT_EQ(weapons[2]->GetStat("ShotBonus"), 1);
    EXPECT_EQ(weapons[0]->GetStat("Damage"), 2 * damages[0]);
    EXPECT_EQ(weapons[2]->GetStat("Damage"), 2 * damages[1]);

    hero.CreateDamagerOnWeapon(1);
    // Index 1 is within range, so there is no clamping error as there is for an index of 5.
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre("Try to create bullet on null weapon on index 1"));
}

}  // namespace
}  // namespace brindlemar
