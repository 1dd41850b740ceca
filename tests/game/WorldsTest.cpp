/*
 * Loads the game under chosen saved values and remote settings, and checks the worlds it builds:
 * their shape, their names, and the figures of levels and weapons. AfterAnEvolve prepares the
 * settings, a Playtest starts from them, and LoadedWorld waits a moment, expects no errors and
 * hands over the current world. Tests that use the same evolve level differ in the remote
 * settings, so their figures can be compared.
 */
#include <gmock/gmock.h>

#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "playtest/Playtest.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr auto kShardable = R"({"WeaponShardable": {"enableSystem": true}, "WeaponVariant": {"enableSystem": true}})";
constexpr auto kVariant = R"({"WeaponVariant": {"enableSystem": true}})";

// The lambda keeps its own copy of the level, as it runs after this function has returned.
Playtest::Settings AfterAnEvolve(std::string remoteConfig, int lastEvolveLevel) {
    return {.remoteConfig = std::move(remoteConfig), .prepare = [lastEvolveLevel](Preferences& saved) {
                saved.SetInt("TutoTrigger", 1);
                saved.SetInt("LastEvolveLevel_0", lastEvolveLevel);
            }};
}

const WorldData& LoadedWorld(Playtest& game) {
    game.Wait(0.1f);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    return GameManager::Instance()->GetWorld();
}

TEST(WorldsTest, EveryAgeIsWholeAndNamed) {
    Playtest game(AfterAnEvolve("", 0));
    LoadedWorld(game);
    const auto& worlds = GameManager::Instance()->GetWorlds();
    ASSERT_EQ(worlds.size(), 6u);
    for (const WorldData* world : worlds) {
        SCOPED_TRACE(world->m_Key);
        EXPECT_THAT(world->m_Levels,
                    testing::AllOf(testing::SizeIs(15),
                                   testing::Each(testing::Field(&LevelData::m_Waves, testing::SizeIs(15)))));
        for (int timeline = 0; timeline < 4; ++timeline) EXPECT_NE(world->GetLocalizedDisplayName(timeline), "");
        EXPECT_TRUE(world->m_Weapons.front()->IsUnlocked());
        EXPECT_TRUE(world->m_WeaponShardables.front()->IsUnlocked());
        std::vector<int> tiers;
        for (const WeaponShardableData* weapon : world->m_WeaponShardables) {
            EXPECT_NE(weapon->GetLocalizedDisplayName(), "");
            tiers.push_back(weapon->m_TierIndex);
        }
        // The order matters to the tests below, which pick weapons by position: index 4 is of tier
        // 1 and index 6 of tier 2.
        EXPECT_THAT(tiers, testing::ElementsAre(0, 0, 0, 1, 1, 2, 2));
    }
}

TEST(WorldsTest, AMistakeInARecordThatOnlyARunReadsIsReportedInTheMenu) {
    Playtest game(AfterAnEvolve(R"({"ReviveConditions": {"maxReviveCountByRun": "two"}})", 0));
    // Waits by itself, since LoadedWorld would take the expected error and fail on it.
    game.Wait(0.1f);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ReviveConditions.maxReviveCountByRun")));
}

TEST(WorldsTest, FixedWeaponsMeetTheSameLevelsAfterAnEvolve) {
    Playtest game(AfterAnEvolve("", 3));
    const WorldData& world = LoadedWorld(game);
    const LevelData& second = world.m_Levels[1];
    // The second level carries the factor 1.35 once: 1.35 * 0.6 = 0.81. With collected weapons at
    // the same evolve level, the first level already carries it twice, which gives 1.0935.
    EXPECT_FLOAT_EQ(second.m_Waves[0].m_Tankiness, 1.35f * 0.6f);
    // 22.43 is written to two decimals, so the product, about 30.28, is compared within 0.01.
    EXPECT_NEAR(second.m_Waves[14].m_Tankiness, 1.35f * 22.43f, 0.01f);
    EXPECT_FLOAT_EQ(second.m_Waves[0].m_Power, 1.35f * 0.3f);
    EXPECT_EQ(second.m_ILCRewardBase, 33);
    EXPECT_EQ(second.m_SCReward, 197);
    EXPECT_EQ(world.m_WeaponShardables[0]->GetMaxLevel(), ShardableData::kNoMaximum);
}

TEST(WorldsTest, RewardsStopAtTheLargestBalance) {
    Playtest game(AfterAnEvolve(kVariant, 500));
    // A reward beyond the range of int must come out as its maximum and not wrap to a negative
    // number.
    EXPECT_EQ(LoadedWorld(game).m_Levels[0].m_SCReward, std::numeric_limits<int>::max());
}

TEST(WorldsTest, CollectedWeaponsMeetHarderLevelsAfterAnEvolve) {
    Playtest game(AfterAnEvolve(kShardable, 3));
    const WorldData& world = LoadedWorld(game);
    const LevelData& first = world.m_Levels[0];
    EXPECT_FLOAT_EQ(first.m_Waves[0].m_Tankiness, 1.35f * 1.35f * 0.6f);
    EXPECT_FLOAT_EQ(first.m_Waves[9].m_Power, 1.8f);
    EXPECT_EQ(first.m_ILCRewardBase, 30);
    EXPECT_EQ(first.m_SCReward, 229);

    const WeaponShardableData& maul = *world.m_WeaponShardables[6];
    // The factor 1.19 enters twice for a second argument of 2, and 0.975 below enters once for a
    // 1.
    EXPECT_FLOAT_EQ(maul.GetDamage(1, 2), maul.m_DamageFactor * 7 * 1.5f * 1.19f * 1.19f);
    EXPECT_FLOAT_EQ(maul.GetCooldown(1, 1), maul.m_CooldownFactor * 0.975f);
    EXPECT_EQ(maul.GetMaxLevel(), 20);
}

TEST(WorldsTest, VariantsFollowTheirSlotAndRewardsSaturate) {
    Playtest game(AfterAnEvolve(kVariant, 200));
    const WorldData& world = LoadedWorld(game);
    EXPECT_EQ(world.m_Levels[0].m_SCReward, std::numeric_limits<int>::max());

    const WeaponShardableData& boomerang = *world.m_WeaponShardables[4];
    EXPECT_EQ(boomerang.GetFormatedDamage(1, -1), "4.5");
    EXPECT_EQ(boomerang.GetFormatedCooldown(5, 1), "1.07s");
}

}  // namespace

}  // namespace brindlemar
