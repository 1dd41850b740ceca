/*
 * Checks ray casts against box colliders, rays against planes, and the flight of debris. Each cast
 * goes straight forward from a given point and answers with the name of the object it hits, or
 * with an empty string when it hits none.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/DebrisBody.h"
#include "engine/physics/RayCast.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

class RayCastTest : public DrawingTest {
protected:
    static std::string Hit(Vec3 from, LayerMask layers, float range = 50) {
        const std::optional<RayHit> hit = CastRay({from, kForward}, range, layers);
        return hit ? hit->object->Name() : "";
    }
};

TEST_F(RayCastTest, FindsTheNearestLiveBoxOnItsLayers) {
    Spawn("{name: Floor, layer: Cell, position: [0, 0, 10], BoxCollider: {size: 8}}");
    // The scale of 2 and the turn of 90 degrees bring the second box to (0, 2), reaching from 1 to
    // 3 in y. A ray at y 2.9 meets it, while one at x 2, where it would be without the turn,
    // passes on to the floor.
    SceneObject& piece = Spawn(
        "{name: Piece, layer: Piece, position: [0, 0, 4], scale: 2, BoxCollider: {boxes: [{}, {center: [1, 0]}]}}");
    piece.SetAngle(90);
    const LayerMask both{"Cell", "Piece"};

    EXPECT_EQ(Hit({0, 2.9f, 0}, both), "Piece");
    EXPECT_EQ(Hit({2, 0, 0}, both), "Floor");
    EXPECT_EQ(Hit({0, 0, 0}, {"Cell"}), "Floor");
    // The piece is 4 away, just out of this range. The next ray starts behind it.
    EXPECT_EQ(Hit({0, 0, 0}, both, 3.8f), "");
    EXPECT_EQ(Hit({0, 0, 5}, {"Piece"}), "");

    piece.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Hit({0, 0, 0}, both), "Floor");
    piece.Get<BoxCollider>()->SetEnabled(true);
    piece.Destroy();
    Frames(1);
    EXPECT_EQ(Hit({0, 0, 0}, both), "Floor");
}

TEST(RayTest, MeetsOnlyAPlaneAheadOfIt) {
    const Ray ray{{1, 2, 0}, kForward};
    EXPECT_EQ(ray.Intersect({{0, 0, 7}, -kForward}), Vec3(1, 2, 7));
    EXPECT_FALSE(ray.Intersect({{0, 0, -7}, -kForward}));
    // This plane lies along the ray, so they never meet.
    EXPECT_FALSE(ray.Intersect({{}, kUp}));
}

using DebrisBodyTest = DrawingTest;

TEST_F(DebrisBodyTest, FliesAParabolaInGameTime) {
    SceneObject& shard = Spawn("DebrisBody: {gravity: 10}");
    shard.Get<DebrisBody>()->SetVelocity({2, 5, 0});
    Time::SetScale(2);
    Seconds(0.5f);
    // Half a second at scale 2 is 1 second of game time: 2 across, and 5 - 10 / 2 = 0 up.
    EXPECT_LT(glm::distance(shard.Position(), Vec3(2, 0, 0)), 1e-3f);
}

}  // namespace
}  // namespace brindlemar
