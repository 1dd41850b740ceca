/*
 * Pins the arithmetic of a wave: its reward per kill, its chests and the strength of its enemies.
 */
#include <gmock/gmock.h>

#include "foundation/data/worlds/WaveData.h"
#include "foundation/remote/BalancingRecords.h"
#include "run/waves/WavePlan.h"
#include "run/waves/WaveRewards.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

TEST(WaveRewards, TheRemainderIsSpreadOverTheKills) {
    EXPECT_THAT(SplitWaveReward(10, 4), ElementsAre(2, 3, 2, 3));
    EXPECT_THAT(SplitWaveReward(7, 3), ElementsAre(2, 2, 3));
    // 7 over 5 kills is 1 each with 2 left; 5 / 2 is 2, so every second kill gets one more.
    EXPECT_THAT(SplitWaveReward(7, 5), ElementsAre(1, 2, 1, 2, 1));
    EXPECT_THAT(SplitWaveReward(3, 5), ElementsAre(1, 1, 1, 0, 0));
    EXPECT_THAT(SplitWaveReward(20, 6), ElementsAre(3, 3, 4, 3, 3, 4));
    EXPECT_THAT(SplitWaveReward(9, 1), ElementsAre(9));
}

TEST(WaveRewards, TheFirstWaveNeverLeavesAChest) {
    EXPECT_FALSE(IsChestWave(0, 1));
    EXPECT_TRUE(IsChestWave(1, 1));
    EXPECT_TRUE(IsChestWave(2, 3));
    EXPECT_FALSE(IsChestWave(3, 3));
}

TEST(WavePlan, KindsShareLifeAndDamageByTheirOwnWeights) {
    RemoteClasses::EnemyBalancing balancing;
    balancing.enemyLifeWeights = {3, 6, 12};
    balancing.enemyDamageWeights = {1, 2, 4};
    const WaveData wave{.m_Parts = {{0, 1}, {2, 1}, {3, 0}, {0, 1}}, .m_Power = 2, .m_Tankiness = 8};

    const std::vector<PlannedEnemy> enemies = PlanWave(wave, 10, balancing);

    // Kind 0 weighs 1 and the weights listed start at kind 1, so kind 2 weighs 6 in life and 2 in
    // damage. Life: 8 × 10 = 80 over 1 + 6 + 1 gives 10, 60 and 10. Damage: 20 over 1 + 2 + 1
    // gives 5, 10 and 5. Kind 3 has no enemies and adds nothing.
    const auto grunt = FieldsAre(0, FloatEq(10), FloatEq(5));
    EXPECT_THAT(enemies, ElementsAre(grunt, FieldsAre(2, FloatEq(60), FloatEq(10)), grunt));
    EXPECT_FLOAT_EQ(HeaviestKindDamage(enemies), 10);
}

}  // namespace
}  // namespace brindlemar
