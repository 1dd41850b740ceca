/*
 * Pins the order in which level rewards are rounded, where a lost level pays for the waves
 * finished out of the total.
 */
#include <gtest/gtest.h>

#include "engine/math/Numbers.h"
#include "run/controller/LevelRewards.h"

namespace brindlemar {
namespace {

constexpr LevelOutcome kWon{true, 4, 5};
constexpr LevelOutcome kLostInThirdWave{false, 2, 5};

TEST(LevelRewards, TheShareOfALostLevelIsFlooredBeforeTheMultipliersRound) {
    EXPECT_EQ(SoftReward(kWon, 172, 1, 1), 172);
    EXPECT_EQ(SoftReward(kLostInThirdWave, 172, 1, 1), 68);
    // 172 × 2 / 5 is 68.8, floored to 68 and then multiplied by 10; flooring last would give 688.
    EXPECT_EQ(SoftReward(kLostInThirdWave, 172, 2, 5), 680);
    EXPECT_EQ(SoftReward({false, 0, 5}, 172, 2, 5), 0);
    // 4.5 becomes 4 while 7.5 becomes 8 below: halves go to the even number.
    EXPECT_EQ(SoftReward(kWon, 3, 1.5f, 1), 4);
    EXPECT_EQ(SoftReward(kWon, 5, 1, 1.5f), 8);
    EXPECT_EQ(SoftReward(kWon, kIntMax, 2, 1), kIntMax);
}

TEST(LevelRewards, EvolveTokensAreFloored) {
    EXPECT_EQ(EvolveTokenReward(kWon, 3060, 0.96f, 0.025f), 73);
    EXPECT_EQ(EvolveTokenReward(kLostInThirdWave, 3060, 0.96f, 0.025f), 29);
}

}  // namespace
}  // namespace brindlemar
