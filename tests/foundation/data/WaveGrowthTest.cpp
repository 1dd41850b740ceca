/*
 * Tests the tankiness of single waves as numbers alone, without an engine.
 */
#include <gtest/gtest.h>

#include "foundation/data/worlds/WaveGrowth.h"

namespace brindlemar {
namespace {

constexpr float kMainFactors[] = {1, 1.1f, 1.2f};
constexpr float kCounterFactors[] = {0.5f};

TEST(WaveGrowthTest, WithoutACurveEachWaveBuildsOnTheLast) {
    const WaveGrowth growth{kMainFactors, kCounterFactors};
    // The counter factor halves the first wave, 120 * 0.5 = 60, but is not passed on: the second
    // is 120 * 1.1 = 132.
    EXPECT_FLOAT_EQ(growth.Tankiness(120, 0, 3), 60);
    EXPECT_FLOAT_EQ(growth.Tankiness(120, 1, 3), 132);
    EXPECT_FLOAT_EQ(growth.Tankiness(120, 2, 3), 158.4f);
}

TEST(WaveGrowthTest, ACurveSpansTheLevelWhateverItsLength) {
    const WaveGrowth growth{kMainFactors, {}, Curve()};
    EXPECT_FLOAT_EQ(growth.Tankiness(100, 0, 5), 100);
    // Wave 2 of 0 to 4 is halfway, so it gets half of the total growth of 0.32: 100 * 1.16 = 116.
    EXPECT_FLOAT_EQ(growth.Tankiness(100, 2, 5), 116);
    EXPECT_FLOAT_EQ(growth.Tankiness(100, 4, 5), 132);
    EXPECT_FLOAT_EQ(growth.Tankiness(100, 0, 1), 100);
}

}  // namespace

}  // namespace brindlemar
