/*
 * Tests how shards turn into levels, on a Trinket that is always unlocked and whose number of
 * levels a test can change. The goal of a level comes from a base and an increment, from a cap, or
 * from a scripted list. Level and shard count go through the spawned SaveManager under the
 * trinket's key, so it has to exist before a test sets them.
 */
#include "foundation/data/ShardableData.h"
#include "foundation/save/SaveManager.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

struct Trinket : ShardableData {
    bool IsUnlocked() const override { return true; }
    void Unlock() const override {}
    int GetMaxLevel() const override { return levelCount; }

    std::vector<int> FirstGoals() const { return {GetShardGoal(0), GetShardGoal(1), GetShardGoal(2)}; }

    int levelCount = 4;
};

class ShardableDataTest : public EngineTest {
protected:
    ShardableDataTest() {
        BootWith<SaveManager>();
        Spawn("SaveManager: {}");
        m_Trinket.m_Key = "trinket";
        m_Trinket.m_BaseShardGoal = 2;
        m_Trinket.m_ShardGoalIncrement = 3;
    }

    Trinket m_Trinket;
};

TEST_F(ShardableDataTest, GoalsFollowTheFormulaItsCapOrTheScript) {
    // Without a cap the goals are 2, 2 + 3 and 2 + 3 * 2.
    EXPECT_THAT(m_Trinket.FirstGoals(), testing::ElementsAre(2, 5, 8));
    m_Trinket.m_MaxShardGoal = 4;
    EXPECT_THAT(m_Trinket.FirstGoals(), testing::ElementsAre(2, 4, 4));
    m_Trinket.m_ScriptedGoals = {1, 3};
    // The script goes before formula and cap, and its last entry repeats once it runs out.
    EXPECT_THAT(m_Trinket.FirstGoals(), testing::ElementsAre(1, 3, 3));
}

TEST_F(ShardableDataTest, ALevelUpSpendsTheGoalAndKeepsTheRest) {
    m_Trinket.SetLevel(1);
    m_Trinket.SetShardCount(7);
    ASSERT_EQ(m_Trinket.GetShardGoal(), 5);
    m_Trinket.LevelUp();
    EXPECT_EQ(m_Trinket.GetShardCount(), 2);
    EXPECT_EQ(m_Trinket.GetLevel(), 2);
}

TEST_F(ShardableDataTest, ShardsKeepComingUntilTheLastLevelIsPaidFor) {
    int given = 0;
    // The bound of 100 ends the loop even if the trinket never stops being eligible.
    for (; given < 100 && m_Trinket.IsElligible(); ++given) {
        m_Trinket.SetShardCount(m_Trinket.GetShardCount() + 1);
        if (m_Trinket.IsUpgradable()) m_Trinket.LevelUp();
    }
    // Four levels take three level-ups.
    EXPECT_EQ(given, 2 + 5 + 8);
    EXPECT_TRUE(m_Trinket.IsMax());

    m_Trinket.levelCount = ShardableData::kNoMaximum;
    EXPECT_TRUE(m_Trinket.IsElligible());
    EXPECT_FALSE(m_Trinket.IsMax());
}

TEST_F(ShardableDataTest, TheShardsStillWantedAreThoseOfTheGoalsAheadAsScripted) {
    m_Trinket.m_ScriptedGoals = {1, 3};
    m_Trinket.SetLevel(1);
    m_Trinket.SetShardCount(5);
    // From level 1 two level-ups are left, at 3 shards each by the repeated last entry: 5 shards
    // fall short of 6.
    EXPECT_TRUE(m_Trinket.IsElligible());
    m_Trinket.SetShardCount(6);
    EXPECT_FALSE(m_Trinket.IsElligible());
}

}  // namespace

}  // namespace brindlemar
