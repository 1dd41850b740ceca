#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

class Component;
class GridGPObject;

namespace Sight {

/// Where a piece or a slot is on screen: the point to grab it by, or to drop something on it.
Vec2 PointOf(const Component& thing);
Vec2 SellingPoint();
/// Where to let go of `piece` so that its main block lands on that cell.
Vec2 DropPoint(const GridGPObject& piece, Vec2i cell);

}  // namespace Sight

}  // namespace brindlemar
