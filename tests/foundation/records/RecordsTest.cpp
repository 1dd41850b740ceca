/*
 * Tests three small records by themselves: the gate of a feature, the placing of units on lanes
 * and the split of an attack animation. The gate reads its progress from the SaveManager, so that
 * has to be spawned first.
 */
#include <set>

#include "foundation/records/AnimState.h"
#include "foundation/records/FeatureUnlock.h"
#include "foundation/records/LaneSpawn.h"
#include "foundation/save/SaveManager.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using RecordsTest = EngineTest;

TEST_F(RecordsTest, AGateComparesTimelineThenAgeThenLevelAndStaysOpen) {
    BootWith<SaveManager>();
    SaveManager& save = *Spawn("SaveManager: {}").Get<SaveManager>();
    const FeatureUnlock gate{.m_FeatureKey = "Wheel", .m_AgeIndex = 1, .m_LevelIndex = 3, .m_DisableUnlockPopup = true};
    // Timeline, world and level are compared in this order, and a later one counts just when those
    // before it are equal: (0, 2, 0) passes a gate at (0, 1, 3), while (0, 1, 2) does not.
    const auto isReachedAt = [&](int timeline, int world, int level) {
        save.SetTimeline(timeline);
        save.SetWorld(world);
        save.SetLevel(level);
        return gate.EvaluateUnlock();
    };
    EXPECT_FALSE(isReachedAt(0, 1, 2));
    EXPECT_FALSE(gate.UnlockIfReached());
    EXPECT_TRUE(isReachedAt(0, 1, 3));
    EXPECT_TRUE(isReachedAt(0, 2, 0));
    EXPECT_TRUE(isReachedAt(1, 0, 0));
    EXPECT_TRUE(gate.UnlockIfReached());
    EXPECT_FALSE(isReachedAt(0, 0, 9));
    // The unlock is stored, so going back to (0, 0, 9) does not close the gate.
    EXPECT_TRUE(gate.IsUnlocked());
}

TEST_F(RecordsTest, RandomLanesKeepClearOfTheMiddle) {
    BootWith<>();
    const LaneSpawn lanes{.m_YRange = 6, .m_HalfLaneCount = 3, .m_ZLaneOffset = 0.5f};
    // Lane 0 lies half the range above the point, 1 + 3 = 4. Each further lane is 1 lower and 0.5
    // further back, so lane 6 is at 1 - 3 = -2 and -3.
    EXPECT_EQ(lanes.TransformPos({7, 1, 0}, 0), Vec3(7, 4, 0));
    EXPECT_EQ(lanes.TransformMidPos({7, 1, 0}), Vec3(7, 1, -1.5f));
    EXPECT_EQ(lanes.TransformPos({7, 1, 0}, 6), Vec3(7, -2, -3));
    std::set<float> heights;
    for (int draw = 0; draw < 200; ++draw) heights.insert(lanes.TransformRandomPos({}).y);
    // Around 0 the heights are 3 minus the lane, so lanes 0, 1, 4 and 5 are the ones drawn.
    EXPECT_THAT(heights, testing::ElementsAre(-2, -1, 2, 3));
}

TEST(AnimStateTest, TheHitPartsTheAttackInTwo) {
    const AnimState attack{.m_StateName = "Attack", .m_AnimDuration = 2, .m_AnimHitPercent = 0.25f};
    EXPECT_FLOAT_EQ(attack.GetAnimBeginDuration(), 0.5f);
    EXPECT_FLOAT_EQ(attack.GetAnimEndDuration(), 1.5f);
}

}  // namespace

}  // namespace brindlemar
