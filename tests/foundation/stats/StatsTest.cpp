/*
 * Exercises stat arithmetic, the filling of description texts, wave durations and upgrade tracks.
 * Modifiers act on a StatTable passed by the caller, so successive calls build on each other, and
 * misuse shows up as complaints while the table or text keeps a defined result.
 */
#include "foundation/stats/CharacterModifier_ModifyStats.h"
#include "foundation/stats/GameSystem.h"
#include "foundation/stats/StatEffects.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using enum ModifierType;

class StatsTest : public EngineTest {
protected:
    StatsTest() { BootWith<CharacterModifier_ModifyStats>(); }
};

TEST_F(StatsTest, ModifiersChangeAStatAndTheClampFollows) {
    StatTable stats;
    // Applies to the same table each time, so every expected figure below starts from the one
    // before.
    const auto after = [&stats](float value, ModifierType type, std::optional<StatRange> clamp = {}) {
        GameSystem::ApplyStatModifier(stats, "Life", value, type, clamp);
        return GameSystem::GetStatValue(stats, "Life");
    };
    // An offset on an absent stat starts from 0 and creates it.
    EXPECT_EQ(after(25, OFFSET), 25);
    EXPECT_EQ(after(2, MULTIPLIER), 50);
    // The percentage is of the current value: 50 plus 0.2 of 50 is 60.
    EXPECT_EQ(after(0.2f, OFFSET_PERCENT), 60);
    EXPECT_EQ(after(20, OVERRIDE), 20);
    // The clamp applies to the result and not to the modifier: 20 - 30 = -10 becomes 0, then 0 +
    // 130 becomes 100.
    EXPECT_EQ(after(-30, OFFSET, StatRange{0, 100}), 0);
    EXPECT_EQ(after(130, OFFSET, StatRange{0, 100}), 100);
}

TEST_F(StatsTest, AMissingStatCannotBeScaled) {
    StatTable stats;
    // The clamp's lower bound of 1 must not bring the stat into being either.
    GameSystem::ApplyStatModifier(stats, "Speed", 2, MULTIPLIER, StatRange{1, 5});
    GameSystem::ApplyStatModifier(stats, "Speed", 2, OFFSET_PERCENT);
    EXPECT_TRUE(stats.empty());
    EXPECT_THAT(TakeComplaints(), ElementsAre("Can't multiply on Speed", "Can't offset percent on Speed"));
}

TEST_F(StatsTest, DescriptionsAreFilledWithFormattedValues) {
    const StatFormatData signedPercent{.m_FormatToPercent = true, .m_FormatDisplaySign = true};
    const StatEffects effects{
        .m_StatModifiers = {{"Damage", false, MULTIPLIER, 1.25f, signedPercent},
                            {"Speed", false, OFFSET, -0.1f, {.m_FormatToPercent = true, .m_FormatDigitCount = 1}},
                            {"Armor", false, OFFSET, 0, signedPercent},
                            {"Life", false, MULTIPLIER, 0.5f, signedPercent}},
        .m_FeatureEnablers = {{"BlockEveryXHits", {{"Hits", 5}}}}};
    // A multiplier is shown as its distance from 1, so 1.25 gives +25% and 0.5 gives -50%. Speed
    // asks for no sign and loses its minus, zero gets none, and an unknown placeholder stays as
    // written.
    EXPECT_EQ(effects.FormatStats("{Damage} {Speed} {Armor} {Life} {Hits} {Damage} {Other}"),
              "+25% 10.0% 0% -50% 5 +25% {Other}");
    // With true, the multiplier is shown whole and not as its distance from 1.
    EXPECT_EQ(effects.m_StatModifiers[0].FormatStat(1.25f, true), "+125%");
}

TEST_F(StatsTest, AWaveLastsAsLongAsTheBaseSpeedTakesOverItsLengthAndFiveUnitsMore) {
    // (10 + 5) / 0.8 = 18.75, and a length of 0 still leaves 5 / 0.8 = 6.25.
    EXPECT_FLOAT_EQ(GameSystem::GetWaveDuration(10), 18.75f);
    EXPECT_FLOAT_EQ(GameSystem::GetWaveDuration(0), 6.25f);
}

TEST_F(StatsTest, AnUpgradeTrackHoldsItsLastValue) {
    const auto& track = *Spawn("CharacterModifier_ModifyStats: {modifiers: [{statKey: Damage, values: [1, 1.5]}]}")
                             .Get<CharacterModifier>();
    // The fields are the value, whether another follows, and the step to it: 1.5 - 1 = 0.5.
    EXPECT_THAT(track.GetStat("Damage", 0), testing::FieldsAre(1, true, 0.5f));
    EXPECT_THAT(track.GetStat("Damage", 1), testing::FieldsAre(1.5f, false, 0));
    // Index 9 is past the two values, so the last one, 1.5, is used.
    EXPECT_EQ(track.GetFormatedStatWithOffset("Damage", 9, CharacterModifier::DisplayFormat::MULTIPLIER), "x1.50");
    EXPECT_EQ(track.GetFormatedStat("Life", 0, CharacterModifier::DisplayFormat::PERCENT), "0%");
    EXPECT_THAT(TakeComplaints(), ElementsAre("Can't parse the stat with key Life"));
}

}  // namespace

}  // namespace brindlemar
