#include "run/input/PositionController.h"

#include "engine/Viewport.h"

namespace brindlemar::CustomPackages {

// Both axes count in screen widths, so that a drag is equally fast in every direction.
Vec3 PositionController::DragPosition() const {
    return Position(Vec2{Viewport::Size().x});
}

}  // namespace brindlemar::CustomPackages
