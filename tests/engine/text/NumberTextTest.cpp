/*
 * Checks how floats are written: with a fixed number of decimals, with trailing zeros trimmed, and
 * as a signed change between two values. Rounding goes by the decimal digits of the value rather
 * than by its exact binary one, and the decimal separator comes from the platform's locale.
 */
#include "engine/content/Content.h"
#include "engine/text/NumberText.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using NumberTextTest = EngineTest;

TEST_F(NumberTextTest, RoundsHalvesAwayFromZeroAndNeverWritesMinusZero) {
    BootWith<>();
    // 2.675f is stored slightly below 2.675 and would round down by its binary value; the expected
    // 2.68 treats it as the tie it is written as.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.f, "0.00", "0"},          {0.125f, "0.13", "0.13"}, {2.675f, "2.68", "2.68"},
        {-1.005f, "-1.01", "-1.01"}, {-0.004f, "0.00", "0"},   {99.996f, "100.00", "100"},
        {10.5f, "10.50", "10.5"},    {1e-30f, "0.00", "0"},    {3e10f, "30000000000.00", "30000000000"},
    };
    for (const auto& [value, fixed, trimmed] : cases) {
        EXPECT_EQ(FixedText(value, 2), fixed);
        EXPECT_EQ(TrimmedText(value), trimmed);
    }
    EXPECT_EQ(FixedText(2.5f, 0), "3");
}

// A change worked out before rounding would not take one shown figure to the other.
TEST_F(NumberTextTest, AChangeTakesOneWrittenFigureToTheOther) {
    BootWith<>();
    // 2.8349 and 3.1751 are shown as 2.83 and 3.18, hence +0.35, although the raw difference of
    // 0.3402 would give +0.34. The change has as many decimals as the longer of the two figures:
    // 1.68 to 1.88 gives "+0.20", 3 to 4 gives "+1".
    const std::tuple<float, float, const char*> cases[] = {
        {2.8349f, 3.1751f, "+0.35"},
        {3.1751f, 3.5649f, "+0.38"},
        {0.9251f, 0.9049f, "-0.03"},
        {0.934f, 0.9049f, "-0.03"},
        {1.5f, 1.68f, "+0.18"},
        {1.68f, 1.8799f, "+0.20"},
        {3.f, 4.f, "+1"},
        {2.5f, 2.5f, "+0.0"},
        {-0.004f, 0.006f, "+0.01"},
        {3e10f, 3.5e10f, "+5000000000"},
        {1e30f, 2e30f, "+1000000000000000000000000000000"},
    };
    for (const auto& [from, to, change] : cases) EXPECT_EQ(ChangeText(from, to), change) << from << " to " << to;
}

TEST_F(NumberTextTest, UsesThePlayersSeparator) {
    // Declared before the engine that is given it, so it is destroyed after it.
    HeadlessPlatform french({.locale = {.decimalSeparator = ","}});
    const Engine engine(french, std::make_unique<Content>(std::vector<std::filesystem::path>(), TypeRegistry()), 1);
    EXPECT_EQ(TrimmedText(1.5f), "1,5");
    EXPECT_EQ(ChangeText(1.5f, 1.75f), "+0,25");
}

}  // namespace
}  // namespace brindlemar
