/*
 * Tests the pools that hand out and take back objects, first a bare Pool and then the
 * PoolingManager with its life bars and effects. An object leaves its pool through Get or
 * Instantiate and comes back through Release, which for the manager also restores parent, scale
 * and inactive state. An effect finds its own way back when its particles end.
 */
#include "battle/units/LifeBar.h"
#include "engine/content/Content.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

struct Marble : Component {};

using PoolTest = FoundationTest;

TEST_F(PoolTest, ReusesTheLastReleasedThenGrowsUpToItsCapacity) {
    // Counts the calls of onGet, which the Get that returns null must not add to.
    int handedOut = 0;
    Pool<Marble> pool({.create = [] { return &Scenes::Root().AddChild("M").Add<Marble>(); },
                       .onGet = [&](Marble&) { ++handedOut; },
                       .startSize = 2,
                       .maxCapacity = 3});
    // The pool numbers its first objects from 0 and hands out the last one first.
    for (const char* name : {"M_1", "M_0"}) EXPECT_EQ(pool.Get()->Object().Name(), name);
    const Handle<Marble> last = pool.Get();
    // An object made on demand is numbered by the new total, so after M_0 and M_1 the third is
    // M_3.
    EXPECT_EQ(last->Object().Name(), "M_3");
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(handedOut, 3);

    pool.Release(last);
    EXPECT_EQ(pool.Get(), last);
    last->Object().Destroy();
    pool.Release(last);
    // The destroyed marble is not handed out again, and it still counts towards the capacity of 3,
    // so no new one is made.
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(PoolTest, LifeBarsWaitUnderTheHolderAndTheEleventhIsMadeOnDemand) {
    Load({"managers/pools"});
    PoolingManager& pools = *PoolingManager::Instance();
    pools.CreateLifeBarPool();
    std::vector<std::string> idle;
    for (const auto& child : pools.Object().Children()) {
        EXPECT_FALSE(child->IsActive());
        idle.push_back(child->Name());
    }
    EXPECT_THAT(idle, testing::ElementsAre("LifeBar_0", "LifeBar_1", "LifeBar_2", "LifeBar_3", "LifeBar_4", "LifeBar_5",
                                           "LifeBar_6", "LifeBar_7", "LifeBar_8", "LifeBar_9"));

    SceneObject& owner = Scenes::Root().AddChild("Owner");
    std::vector<Handle<LifeBar>> taken;
    for (int i = 0; i < 11; ++i) taken.push_back(pools.Instantiate<LifeBar>({0, 2, 0}, {}, &owner));
    // Ten bars are ready as LifeBar_0 to LifeBar_9; the eleventh taken is made on demand and named
    // by the total, 11.
    EXPECT_EQ(taken.front()->Object().Name(), "LifeBar_9");
    EXPECT_EQ(taken.back()->Object().Name(), "LifeBar_11");
    EXPECT_TRUE(taken.back()->Object().IsActive());

    taken.back()->Object().SetLocalScale(1);
    pools.Release<LifeBar>(taken.back());
    EXPECT_EQ(taken.back()->Object().Parent(), &pools.Object());
    // The scale set above is undone, so the next owner does not inherit it.
    EXPECT_EQ(taken.back()->Object().LocalScale(), Vec3(0.01f));
    EXPECT_FALSE(taken.back()->Object().IsActive());
}

TEST_F(PoolTest, AnEffectGoesBackToItsPoolOrIsDestroyedWithoutOne) {
    // A dot refers to the object's own component. The file has to be written before LoadTemplate
    // asks for it.
    Write("templates/puff.yaml",
          "{ParticleEmitter: {sprite: fx/star, burst: 1}, FXScript: {id: Puff, particleSystem: .}, SelfReleaseFX: "
          "{toRelease: .}}");
    const auto puff = Content::Current().LoadTemplate<FXScript>("puff");
    Load({"managers/pools"});
    PoolingManager& pools = *PoolingManager::Instance();

    EXPECT_EQ(pools.Instantiate<FXScript>("Puff", {}), nullptr);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre("Pool for FXScript not found"));
    // Spawned straight from the template, it belongs to no pool, so at the end it is destroyed and
    // its handle turns false.
    const Handle<FXScript> stray = puff.Spawn();
    Seconds(1.1f);
    EXPECT_FALSE(stray);

    pools.CreateFXPool(puff, 1);
    const Handle<FXScript> pooled = pools.Instantiate<FXScript>("Puff", {1, 2, 0});
    pooled->Object().SetLocalScale(3);
    // Still live after 0.9 s and back in the pool after 1.1 s: the effect lasts about a second.
    Seconds(0.9f);
    EXPECT_TRUE(pooled->IsLive());
    Seconds(0.2f);
    EXPECT_FALSE(pooled->IsLive());
    EXPECT_EQ(pooled->Object().Parent(), &pools.Object());
    EXPECT_EQ(pooled->Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace brindlemar
