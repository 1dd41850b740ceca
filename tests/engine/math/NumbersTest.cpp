/*
 * Checks rounding, saturation and curves at their edges, where plain arithmetic would overflow or
 * be undefined.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

TEST(NumbersTest, RoundingGoesToEvenAndConversionsSaturate) {
    const std::pair<float, int> cases[] = {{12.5f, 12},     {17.5f, 18},          {-2.5f, -2},
                                           {3e9f, kIntMax}, {-INFINITY, kIntMin}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(kIntMax - 1, 5), kIntMax);
    EXPECT_EQ(SaturatingMultiply(kIntMax, -2), kIntMin);
}

TEST(CurveTest, IsHermiteBetweenKeysAndFlatOutsideThem) {
    // Halfway, the value part gives 0.5 and the first key's outgoing slope 0.125 * 2 * 1, together
    // 0.75. The slopes of 9 face outwards and must not count.
    const Curve curve({{0, 0, 9, 1}, {2, 1, 0, 9}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.75f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(3), 1);
}

}  // namespace
}  // namespace brindlemar
