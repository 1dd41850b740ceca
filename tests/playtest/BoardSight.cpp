/*
 * Turns places on the board into points the driver can press or drop at: the main camera projects
 * them to the screen, then y is flipped to count from the top.
 */
#include "playtest/BoardSight.h"

#include "engine/render/Camera.h"
#include "playtest/Playtest.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

Vec2 ToDriverPoint(Vec3 world) {
    return Playtest::FlipY(Camera::Main()->WorldToScreen(world));
}

}  // namespace

Vec2 Sight::PointOf(const Component& thing) {
    return ToDriverPoint(thing.Object().Position());
}

Vec2 Sight::SellingPoint() {
    return ToDriverPoint(BottomGP::Instance()->GetSellingZonePos());
}

Vec2 Sight::DropPoint(const GridGPObject& piece, Vec2i cell) {
    const Vec3 cellPosition = BottomGP::Instance()->GetGridSlot(cell)->Object().Position();
    // With the main block at (1, 0) within its piece, the point lies one world unit left of the
    // cell.
    return ToDriverPoint(cellPosition - piece.GetMainBlock().Object().LocalPosition());
}

}  // namespace brindlemar
