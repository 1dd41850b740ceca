/*
 * Fights each boss and checks its special move, how the level ends and what the interface shows.
 * The main test is run twice for each of ten bosses: it meets the boss, calls the check that
 * belongs to its name, then lets the hero win or lose. Most checks wait for an event with Soon and
 * hurt units by a share of their full life. The endings gathered in m_Endings tie it together:
 * there must be none while a fight goes on and exactly one afterwards. Shorter tests cover the
 * splash, the boss data, frost and the placing of minions.
 */
#include <set>

#include "battle/bosses/minions/CombatUnit_BossSbire.h"
#include "battle/damagers/CombatDamager.h"
#include "battle/orbs/BossOrb.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/widgets/Image.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Localization.h"
#include "playtest/Sight.h"
#include "run/GameManager.h"
#include "run/blockers/GridGPBomb.h"
#include "run/board/GridGPWeaponSlot.h"
#include "support/BossTest.h"
#include "ui/boss/BossView.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

SceneObject& OnBar(std::string_view name) {
    return *BottomGP::Instance()->GetBossView().Object().Find(name);
}

/// The weapons that the hero has under that feature, each with the sign that its slot shows meanwhile.
std::vector<bool> SignsOfWeaponsUnder(std::string_view feature, std::string_view sign) {
    std::vector<bool> signs;
    for (const CombatUnit_CharacterWeapon* weapon : GameManager::Instance()->GetCharacter()->GetWeapons()) {
        // Weapon places can be empty, so null entries are skipped. A result of one `true` means
        // that a single weapon is affected and that its own slot shows the sign.
        if (!weapon || !weapon->HasFeature(feature)) continue;
        signs.push_back(BottomGP::Instance()->GetWeaponSlot(weapon->GetIndex())->Object().Find(sign)->IsActive());
    }
    return signs;
}

/// Each boss, once to be killed and once to kill, after its signature move has been seen to work.
class BossFightTest : public BossTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    // Looks up the check by name. `at` throws for a name without an entry, so a boss added to the
    // test's values needs one here too.
    void SeeSignatureOf(const std::string& boss) {
        const std::map<std::string, void (BossFightTest::*)()> signatures = {
            {"cave-bug", &BossFightTest::CaveBug},
            {"cave-worm", &BossFightTest::CaveWorm},
            {"devil", &BossFightTest::Devil},
            {"dino", &BossFightTest::Dino},
            {"eye-monster", &BossFightTest::EyeMonster},
            {"golem", &BossFightTest::Golem},
            {"rider", &BossFightTest::Rider},
            {"robot", &BossFightTest::Robot},
            {"slime", &BossFightTest::Slime},
            {"troll", &BossFightTest::Troll}};
        (this->*signatures.at(boss))();
    }

private:
    void CaveBug() {
        ASSERT_EQ(Minions().size(), 4u);
        // Killing the escorts must not end the level while the boss lives.
        for (CombatUnit* escort : Minions()) Hurt(*escort, 1);
        EXPECT_THAT(m_Endings, IsEmpty());
        ASSERT_TRUE(Soon(IsHeroHurt));
        // The hero was hit from a distance, with the boss still more than 4 units away.
        EXPECT_GT(m_Boss->DistanceTo(Hero().Object().Position()), 4);
    }

    void CaveWorm() {
        ASSERT_TRUE(Soon([] { return CountOf<CombatUnit_BossSbire>() == 2; }));
        EXPECT_THAT(Minions(), IsEmpty()) << "not alive in mid-leap";
        ASSERT_TRUE(Soon([this] { return Minions().size() == 2; }));
        // A blow worth the boss's whole life brings four more minions to the two already there,
        // and the level must go on.
        Hurt(*m_Boss, 1);
        ASSERT_TRUE(Soon([this] { return Minions().size() == 2 + 4; }));
        EXPECT_THAT(m_Endings, IsEmpty());
    }

    void Devil() {
        // Leaves the corner as the one free cell, so that is where the bomb has to land.
        FillGridBut({0, 0});
        const int pieces = PieceCount();
        ASSERT_TRUE(Soon([] { return CountOf<GridGPBomb>() == 1; }));
        ASSERT_TRUE(Soon(IsHeroHurt));
        ASSERT_TRUE(Soon([this] { return Minions().size() == 2; }));
        ASSERT_TRUE(Soon([] { return CountOf<GridGPBomb>() == 0; }));
        EXPECT_EQ(PieceCount(), pieces - 3) << "the corner has three neighbours";
    }

    void Dino() {
        const GridGPObject& strong = Place("Plus8Bullets", {0, 0});
        Place("Plus1Bullets", {0, 2});
        // Brings the boss to 0.6 of its life, which sets off the first stomp. Of the two pieces
        // only the +8 can lose a bullet, hence one orb.
        Hurt(*m_Boss, 0.4f);
        ASSERT_TRUE(Soon([] { return CountOf<BossOrb>() > 0; }));
        EXPECT_EQ(CountOf<BossOrb>(), 1) << "+1 cannot be weakened";
        // The +8 drops to 7. The blow of 0.3 takes the boss to 0.3 and past the second threshold,
        // so 6 follows. The next blow, to 0.2, sets off nothing and the piece stays at 6.
        for (const int bullets : {7, 6, 6}) {
            m_Game->Wait(2);
            EXPECT_EQ(BulletsOf(strong), bullets) << "two thresholds, two stomps";
            Hurt(*m_Boss, bullets == 7 ? 0.3f : 0.1f);
        }
    }

    void EyeMonster() {
        Hurt(*m_Boss, 0.6f);
        ASSERT_TRUE(Soon([] { return IsWeaponUnder("WeaponShutdown"); }));
        EXPECT_THAT(SignsOfWeaponsUnder("WeaponShutdown", "Shutdown"), ElementsAre(true));
        Hurt(*m_Boss, 1);
        m_Game->Wait(1);
        // The first death is not final: for a while the boss is dead but its bar stays up, then it
        // returns with half its life and the level has not ended.
        EXPECT_FALSE(m_Boss->IsAlive());
        EXPECT_TRUE(OnBar("Container").IsActive());
        ASSERT_TRUE(Soon([this] { return m_Boss->IsAlive(); }));
        EXPECT_FLOAT_EQ(m_Boss->GetLifePercent(), 0.5f);
        EXPECT_THAT(m_Endings, IsEmpty());
    }

    void Golem() {
        ASSERT_TRUE(Soon([] { return CountOf<CombatUnit_BossSbire>() == 3; }));
        EXPECT_THAT(Minions(), IsEmpty()) << "no targets while they fall";
        ASSERT_TRUE(Soon([this] { return Minions().size() == 3; }));
        for (const CombatUnit* boulder : Minions()) {
            // The hero stands on the left, so the boulders must come down between him and the
            // boss.
            EXPECT_GT(boulder->GetCenter().x, Hero().GetCenter().x);
            EXPECT_LT(boulder->GetCenter().x, m_Boss->GetCenter().x);
        }
    }

    void Rider() {
        const GridGPObject& first = Place("Plus2Bullets", {0, 0});
        const GridGPObject& second = Place("Plus1Bullets", {0, 2});
        // These two fill two of the three reserve slots, which leaves room for just one piece
        // knocked off the grid.
        Add("CoinBlock");
        Add("HealBlock");
        ASSERT_TRUE(Soon([this] { return m_Boss->GetStat("Armor") > 0; }));
        // The armor takes this blow whole. Of the second, 0.05 is absorbed and 0.1 gets through,
        // which leaves 0.9, so the armor is worth 0.2 of the boss's life.
        Hurt(*m_Boss, 0.15f);
        EXPECT_EQ(m_Boss->GetLifePercent(), 1);
        EXPECT_TRUE(OnBar("Armor").IsActive());
        Hurt(*m_Boss, 0.15f);
        EXPECT_NEAR(m_Boss->GetLifePercent(), 0.9f, 1e-4f);
        EXPECT_FALSE(OnBar("Armor").IsActive());

        ASSERT_TRUE(Soon([&] { return first.GetDropSlot() != nullptr; }));
        EXPECT_TRUE(second.IsAttachedToGrid()) << "the reserve had room for one";
    }

    void Robot() {
        const GridGPObject& piece = Place("Plus2Bullets", {0, 0});
        Hurt(*m_Boss, 0.5f);
        ASSERT_TRUE(Soon([&] { return piece.Object().Find("Stun") != nullptr; }));
        ASSERT_TRUE(Soon([this] { return m_Boss->GetLifePercent() > 0.5f; }));
        // The boss was at 0.5 and heals by 0.12 of its full life.
        EXPECT_NEAR(m_Boss->GetLifePercent(), 0.62f, 1e-4f);
    }

    void Slime() {
        // The small slimes are measured against this later, so it is read before the boss is
        // killed.
        const float reference = m_Boss->GetRefLife();
        Hurt(*m_Boss, 1);
        ASSERT_TRUE(Soon([this] { return !Minions().empty(); }));
        // A full blow right after the split must do nothing. After 1.5 seconds the same blow
        // works, and the slimes split again into four, each with a tenth of the boss's reference
        // life.
        Hurt(*Minions().front(), 1);
        EXPECT_EQ(Minions().front()->GetLifePercent(), 1) << "invulnerable on landing";
        m_Game->Wait(1.5f);
        for (CombatUnit* slime : Minions()) Hurt(*slime, 1);
        ASSERT_TRUE(Soon([this] { return Minions().size() == 4; }));
        EXPECT_FLOAT_EQ(Minions().front()->GetStat("TotalLife"), 0.1f * reference);
        EXPECT_THAT(m_Endings, IsEmpty());
    }

    void Troll() {
        ASSERT_TRUE(Soon([] { return IsWeaponUnder("WeaponFrequencyFactor"); }));
        EXPECT_THAT(SignsOfWeaponsUnder("WeaponFrequencyFactor", "Slowed"), ElementsAre(true));
    }
};

TEST_P(BossFightTest, ItsSignatureMoveWorksAndTheLevelEndsOnce) {
    const auto& [boss, heroWins] = GetParam();
    // An ASSERT that fails in a helper leaves just that helper, so the wrapper is needed to stop
    // the test as well. The second weapon matters for the eye monster, which attacks differently
    // when the hero has one.
    ASSERT_NO_FATAL_FAILURE(Meet(boss, {.weapons = 2}));
    ASSERT_NO_FATAL_FAILURE(SeeSignatureOf(boss));
    if (heroWins) {
        KillEverything();
        EXPECT_FALSE(OnBar("Container").IsActive());
    } else {
        // Leaves the hero almost no life, so the next hit ends the level.
        Hero().SendStatModifier("Life", 0.01f, ModifierType::OVERRIDE);
        ASSERT_TRUE(Soon([this] { return !m_Endings.empty(); }));
    }
    // Waits on, so that a second ending would still be caught. The single entry must also name the
    // right winner.
    m_Game->Wait(4);
    EXPECT_THAT(m_Endings, ElementsAre(heroWins));
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossFightTest,
                         testing::Combine(testing::Values("cave-bug", "cave-worm", "devil", "dino", "eye-monster",
                                                          "golem", "rider", "robot", "slime", "troll"),
                                          testing::Bool()),
                         [](const auto& test) {
                             // The suffix tells the fate of the boss, not of the hero: `cave-bug`
                             // with `true` becomes `cave_bug_loses`. Dashes are replaced because
                             // GoogleTest does not allow them in test names.
                             std::string name =
                                 std::get<0>(test.param) + (std::get<1>(test.param) ? "_loses" : "_wins");
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_F(BossTest, ABossArrivesWithItsSplashAndItsBar) {
    ASSERT_NO_FATAL_FAILURE(Meet("troll"));
    m_Game->Wait(1);
    EXPECT_THAT(Sight::Views(), Contains("BossIntroView"));
    EXPECT_THAT(Sight::Texts(), Contains(Field(&Sight::SeenText::text, "Mudgut the Mossy")));
    Place("Plus1Bullets", {2, 2});

    Hurt(*m_Boss, 0.25f);
    // The bar shows the life that is left, 1 - 0.25.
    EXPECT_FLOAT_EQ(OnBar("Fill").Get<Image>()->Fill(), 0.75f);
    m_Game->Wait(2);
    EXPECT_THAT(Sight::Views(), Not(Contains("BossIntroView")));
}

TEST_F(BossTest, EveryLevelHasANamedBossAndTheFirstAgeUsesAllTen) {
    // Which boss is met does not matter here; the fight is what gets a game running whose worlds
    // can be read.
    ASSERT_NO_FATAL_FAILURE(Meet("troll"));
    for (const WorldData* world : GameManager::Instance()->GetWorlds()) {
        for (const LevelData& level : world->m_Levels) {
            ASSERT_TRUE(level.m_BossData) << level.m_LevelName;
            EXPECT_NE(GetTranslation(level.m_BossData->m_BossNameLocKey), "");
        }
    }
    // The very first level never meets its boss.
    const std::vector<LevelData>& levels = GameManager::Instance()->GetWorld().m_Levels;
    // A set, so a boss that guards several levels counts once.
    std::set<const EnemyData*> bosses;
    for (std::size_t i = 1; i < levels.size(); ++i) bosses.insert(levels[i].m_BossData);
    EXPECT_EQ(bosses.size(), 10u);
}

TEST_F(BossTest, FrostWearsABossDownAndOnlyASlowHoldsItBack) {
    ASSERT_NO_FATAL_FAILURE(Meet("slime"));
    m_Game->Step();
    const auto walked = [this](float seconds) {
        const float start = m_Boss->Object().Position().x;
        m_Game->Wait(seconds);
        // Distance divided by speed gives the seconds of unhindered walking it is worth. The boss
        // walks towards smaller x, so the start comes first in the subtraction.
        return (start - m_Boss->Object().Position().x) / m_Boss->GetStat("Speed");
    };
    m_Boss->Freeze(2.5f);
    // Three seconds of walking in three seconds, so the freeze did not hold the boss back. It cost
    // 0.04 of its life instead.
    EXPECT_NEAR(walked(3), 3, 0.05f);
    EXPECT_NEAR(m_Boss->GetLifePercent(), 0.96f, 1e-4f);
    m_Boss->Slow(1, 0.5f);
    // One second at half speed and one at full speed: 0.5 + 1 = 1.5.
    EXPECT_NEAR(walked(2), 1.5f, 0.05f);
}

TEST_F(BossTest, TheEyeMonsterBlastsAHeroWhoHasOnlyOneWeapon) {
    ASSERT_NO_FATAL_FAILURE(Meet("eye-monster"));
    Hurt(*m_Boss, 0.6f);
    ASSERT_TRUE(Soon(IsHeroHurt));
    // With no second weapon to leave the hero, the boss hits him for a quarter of its damage stat
    // and sends no orb.
    EXPECT_NEAR(kHeroLife - Hero().GetStat("Life"), 0.25f * m_Boss->GetStat("Damage"), 0.1f);
    EXPECT_EQ(CountOf<BossOrb>(), 0);
}

TEST_F(BossTest, MinionsFurtherUpTheLaneStandBehindTheirMaster) {
    ASSERT_NO_FATAL_FAILURE(Meet("cave-bug"));
    ASSERT_FALSE(Minions().empty());
    for (const CombatUnit* minion : Minions()) {
        const Vec3 offset = minion->Object().Position() - m_Boss->Object().Position();
        // A minion's offset in depth equals its offset in height, so one that stands higher up the
        // lane is also that much further back.
        EXPECT_NEAR(offset.z, offset.y, 1e-3f);
    }
}

}  // namespace
}  // namespace brindlemar
