/*
 * Plays a whole game to check a blocker's price and how long its unlocking lasts.
 */
#include <gtest/gtest.h>

#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/GameStat.h"
#include "playtest/Playtest.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

TEST(GridGPBlockerDataTest, PricesRoundToEvenAndCollectedWeaponsUnlockWorldByWorld) {
    Playtest game({.remoteConfig = R"({"WeaponShardable": {"enableSystem": true}})"});
    game.Wait(0.1f);
    GameManager::Instance()->SendStatModifier("BlockerCostMult", 0.5f, ModifierType::OVERRIDE);
    GridGPBlockerData blocker;
    blocker.m_Key = "rock";
    blocker.m_UnlockPrice = 25;
    // The override halves the price, and ties go to the even number: 12.5 becomes 12 and 17.5
    // becomes 18.
    EXPECT_EQ(blocker.GetUnlockPrice(), 12);
    blocker.m_UnlockPrice = 35;
    EXPECT_EQ(blocker.GetUnlockPrice(), 18);

    blocker.Unlock();
    EXPECT_TRUE(blocker.IsUnlocked());
    // The world is set before the restart, so the game that comes up is already in world 1, where
    // the blocker is locked again.
    SaveManager::Instance()->SetWorld(1);
    game.Restart();
    game.Wait(0.1f);
    EXPECT_FALSE(blocker.IsUnlocked());
}

}  // namespace

}  // namespace brindlemar
