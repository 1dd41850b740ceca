#include "engine/content/Content.h"
#include "engine/text/NumberText.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using NumberTextTest = EngineTest;

TEST_F(NumberTextTest, RoundsHalvesAwayFromZeroAndNeverWritesMinusZero) {
    BootWith<>();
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

TEST_F(NumberTextTest, UsesThePlayersSeparator) {
    HeadlessPlatform french({.locale = {.decimalSeparator = ","}});
    const Engine engine(french, std::make_unique<Content>(std::vector<std::filesystem::path>(), TypeRegistry()), 1);
    EXPECT_EQ(TrimmedText(1.5f), "1,5");
}

}  // namespace
}  // namespace brindlemar
