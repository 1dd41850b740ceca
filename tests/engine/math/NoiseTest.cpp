/*
 * Walks the noise along y from -20 to 20 in steps of 0.01, checking that no step changes it by
 * more than 0.02 and that it gets below 0.25 and above 0.75.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/math/Noise.h"

namespace brindlemar {
namespace {

TEST(NoiseTest, WandersWidelyWithoutJumps) {
    float previous = PerlinNoise(0.69f, -20);
    float least = previous;
    float most = previous;
    for (float y = -20; y < 20; y += 0.01f) {
        const float value = PerlinNoise(0.69f, y);
        ASSERT_NEAR(value, previous, 0.02f) << y;
        least = std::min(least, value);
        most = std::max(most, value);
        previous = value;
    }
    EXPECT_LT(least, 0.25f);
    EXPECT_GT(most, 0.75f);
}

}  // namespace
}  // namespace brindlemar
