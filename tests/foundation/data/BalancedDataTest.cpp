/*
 * Tests the figures that the remote configuration gives to waves, rewards and collected weapons.
 * BootOn joins JSON fragments into one file and starts the engine on it; the fixture's bare world
 * of three levels is then balanced on demand, and Tankiness and Power read one figure per wave
 * from the result. A test may call BootOn several times to compare configurations, while the
 * world, the weapon and the stored preferences live on from one boot to the next.
 */
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/AllRecords.h"
#include "foundation/save/SaveManager.h"
#include "services/ZephraTavik.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Reference 100 growing by 1.2 a level, waves growing by 1, 1.1 and 1.2, and power twice the tankiness.
constexpr auto kGeneral = R"("GeneralBalancing": {"refTankinessValues": [100, 1, 1, 1, 1, 1],
    "requiredPowerIncs": [1.2, 1, 1, 1, 1, 1], "powerMults": [2, 1, 1, 1, 1, 1], "counterFactors": [],
    "mainFactors": [1, 1.1, 1.2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})";
constexpr auto kNoCurve = R"("EnemyBalancing": {"enableIntraLevelCurve": false})";

class BalancedDataTest : public EngineTest {
protected:
    BalancedDataTest() {
        m_World.m_Levels.resize(3);
        for (LevelData& level : m_World.m_Levels) level.m_Waves.resize(3);
        // The last level has a single wave, which leaves a growth curve nothing to span.
        m_World.m_Levels[2].m_Waves.resize(1);
    }

    /// On a remote configuration made of these records.
    void BootOn(std::initializer_list<std::string_view> records) {
        std::string json = "{";
        // A size above 1 means that something follows the opening brace, so the comma goes in from
        // the second record on; an empty list gives "{}".
        for (const std::string_view record : records) json.append(json.size() > 1 ? ", " : "").append(record);
        BootWith<SaveManager>();
        ZephraTavik::Initialize({.remoteConfigFile = m_Folder.Write("remote.json", json.append("}")),
                                 .records = RemoteClasses::AllRecords::Names()});
        Spawn("SaveManager: {}");
    }

    /// A copy, since the balanced world is made anew by each call.
    LevelData BalancedLevel(int level) const { return m_World.GetBalancedWorld(0).m_Levels[level]; }

    std::vector<float> Tankiness(int level) const {
        std::vector<float> values;
        for (const WaveData& wave : BalancedLevel(level).m_Waves) values.push_back(wave.m_Tankiness);
        return values;
    }

    std::vector<float> Power(int level) const {
        std::vector<float> values;
        for (const WaveData& wave : BalancedLevel(level).m_Waves) values.push_back(wave.m_Power);
        return values;
    }

    TemporaryFolder m_Folder;
    WorldData m_World;
};

TEST_F(BalancedDataTest, EachWaveBuildsOnTheLastAndTheSecondLevelOnTheFirst) {
    BootOn({kGeneral, kNoCurve});
    // The second level starts at 100 * 1.2 = 120, then comes 120 * 1.1 = 132 and 132 * 1.2 =
    // 158.4. Power is twice each of these.
    EXPECT_THAT(Tankiness(1), Pointwise(FloatNear(0.001f), {120.f, 132.f, 158.4f}));
    EXPECT_THAT(Power(1), Pointwise(FloatNear(0.001f), {240.f, 264.f, 316.8f}));
    const LevelData second = BalancedLevel(1);
    EXPECT_EQ(second.m_ILCRewardBase, 33);
    EXPECT_EQ(second.m_ILCRewardOffset, 10);
    EXPECT_EQ(second.m_SCReward, 197);
}

TEST_F(BalancedDataTest, TheCurveRunsFromTheBaseToTheWholeProductAndASingleWaveStartsIt) {
    BootOn({kGeneral});
    const float base = 100 * 1.2f;
    // The ends match the run without a curve, 120 and 120 * 1.1 * 1.2 = 158.4. The middle wave has
    // risen by 16.8 of the 38.4 between them, less than half, so this curve is not a straight
    // line.
    EXPECT_THAT(Tankiness(1), ElementsAre(base, FloatNear(136.8f, 0.001f), FloatNear(158.4f, 0.001f)));
    EXPECT_THAT(Tankiness(2), ElementsAre(100 * std::pow(1.2f, 2.f)));
}

TEST_F(BalancedDataTest, OnlyCollectedWeaponsCarryTheLevelsOfAnEarlierEvolve) {
    // Set before the first boot and still read after the second, as the change in the figures
    // below shows.
    m_Platform.GetPreferences().SetInt("LastEvolveLevel_0", 3);
    BootOn({kGeneral, kNoCurve});
    EXPECT_THAT(Tankiness(0), Pointwise(FloatNear(0.001f), {100.f, 110.f, 132.f}));
    EXPECT_EQ(BalancedLevel(0).m_SCReward, 170);

    BootOn({kGeneral, kNoCurve, R"("WeaponVariant": {"enableSystem": true})"});
    // A stored 3 counts as two levels already passed: 100 * 1.2 * 1.2 = 144, then 158.4 and
    // 190.08.
    EXPECT_THAT(Tankiness(0), Pointwise(FloatNear(0.001f), {144.f, 158.4f, 190.08f}));
    // The wave reward stays at the first level's 30, while the level's own reward grows with the
    // carried levels.
    EXPECT_EQ(BalancedLevel(0).m_ILCRewardBase, 30);
    EXPECT_EQ(BalancedLevel(0).m_SCReward, 229);
}

TEST_F(BalancedDataTest, ACollectedWeaponGrowsByItsTierAndAVariantByItsSlot) {
    WeaponShardableData weapon;
    weapon.m_Key = "sling";
    BootOn({R"("WeaponShardable": {"enableSystem": true, "damageBase": [10, 1, 1, 1, 1, 1],
        "damageFactorTierOne": 1, "damageUpgradeFactorTierOne": 1.1})"});
    EXPECT_FLOAT_EQ(weapon.GetDamage(0, 0), 10);
    // Levels count from 0, so level 2 has grown twice: 10 * 1.1 * 1.1 = 12.1.
    EXPECT_FLOAT_EQ(weapon.GetDamage(0, 2), 12.1f);
    EXPECT_EQ(weapon.GetMaxLevel(), 10);
    weapon.SetLevel(9);
    // Level 9 is the last of ten, so the text holds no preview of a next one: 10 * 1.1^9 = 23.58.
    EXPECT_EQ(weapon.GetFormatedDamage(0, UpgradePreview::Shown), "23.58");

    BootOn({R"("WeaponVariant": {"enableSystem": true})"});
    weapon.m_TierIndex = 1;
    // A level below 0 counts as 0.
    EXPECT_FLOAT_EQ(weapon.GetDamage(1, -3), weapon.GetDamage(1, 0));
    EXPECT_FLOAT_EQ(weapon.GetDamage(1, 0), 1.5f * 3);
    EXPECT_FLOAT_EQ(weapon.GetCooldown(0, 2), weapon.GetCooldown(5, 2));
    EXPECT_FLOAT_EQ(weapon.GetCooldown(5, 2), 1.1f * 0.975f * 0.975f);

    BootOn({});
    // With neither system enabled there is no maximum level, and no damage.
    EXPECT_EQ(weapon.GetMaxLevel(), ShardableData::kNoMaximum);
    EXPECT_EQ(weapon.GetDamage(0, 0), 0);
}

}  // namespace
}  // namespace brindlemar
