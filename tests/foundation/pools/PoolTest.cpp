#include "engine/content/Content.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

struct Marble : Component {};

using PoolTest = FoundationTest;

TEST_F(PoolTest, ReusesTheLastReleasedThenGrowsUpToItsCapacity) {
    int handedOut = 0;
    Pool<Marble> pool({.create = [] { return &Scenes::Root().AddChild("M").Add<Marble>(); },
                       .onGet = [&](Marble&) { ++handedOut; },
                       .startSize = 2,
                       .maxCapacity = 3});
    for (const char* name : {"M_1", "M_0"}) EXPECT_EQ(pool.Get()->Object().Name(), name);
    const Handle<Marble> last = pool.Get();
    EXPECT_EQ(last->Object().Name(), "M_3");
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(handedOut, 3);

    pool.Release(last);
    EXPECT_EQ(pool.Get(), last);
    last->Object().Destroy();
    pool.Release(last);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(PoolTest, AnEffectGoesBackToItsPoolOrIsDestroyedWithoutOne) {
    Write("templates/puff.yaml",
          "{ParticleEmitter: {sprite: fx/star, burst: 1}, FXScript: {id: Puff, particleSystem: .}, SelfReleaseFX: "
          "{toRelease: .}}");
    const auto puff = Content::Current().LoadTemplate<FXScript>("puff");
    Load({"managers/pools"});
    PoolingManager& pools = *PoolingManager::Instance();

    EXPECT_EQ(pools.Instantiate<FXScript>("Puff", {}), nullptr);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre("Pool for FXScript not found"));
    const Handle<FXScript> stray = puff.Spawn();
    Seconds(1.1f);
    EXPECT_FALSE(stray);

    pools.CreateFXPool(puff, 1);
    const Handle<FXScript> pooled = pools.Instantiate<FXScript>("Puff", {1, 2, 0});
    pooled->Object().SetLocalScale(3);
    Seconds(0.9f);
    EXPECT_TRUE(pooled->IsLive());
    Seconds(0.2f);
    EXPECT_FALSE(pooled->IsLive());
    EXPECT_EQ(pooled->Object().Parent(), &pools.Object());
    EXPECT_EQ(pooled->Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace brindlemar
