/*
 * Pins how many card tokens a wave pays, and after which waves they are paid.
 */
#include <gtest/gtest.h>

#include "run/cards/CardTokens.h"

namespace brindlemar {
namespace {

TEST(CardTokens, GrowWithTheWaveAndInTheMetaModeWithTheLevel) {
    CardTokens::Rules rules;
    rules.countWaveFactor = 1.5f;
    rules.countMetaFactor = 2;
    // 20 × 1.5² is 45, and the meta mode multiplies that by 2² to reach 180. The -1 below counts
    // as 0, or the 20 would shrink.
    EXPECT_EQ(CardTokens::AmountFor(rules, 2, 2), 180);
    EXPECT_EQ(CardTokens::AmountFor(rules, 0, -1), 20);
    rules.isMetaCurrency = false;
    EXPECT_EQ(CardTokens::AmountFor(rules, 2, 2), 45);
}

TEST(CardTokens, ThatEndWithTheRunAreNotPaidAfterTheLastChest) {
    CardTokens::Rules rules;
    EXPECT_TRUE(CardTokens::IsPaidAfter(rules, 5, 6));
    rules.isMetaCurrency = false;
    // Index 4 is refused with 5 waves and with 6 alike.
    for (const int waveCount : {5, 6}) {
        EXPECT_TRUE(CardTokens::IsPaidAfter(rules, 3, waveCount));
        EXPECT_FALSE(CardTokens::IsPaidAfter(rules, 4, waveCount));
    }
    rules.enableSystem = false;
    EXPECT_FALSE(CardTokens::IsPaidAfter(rules, 0, 6));
}

}  // namespace
}  // namespace brindlemar
