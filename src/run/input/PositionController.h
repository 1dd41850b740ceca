#pragma once

#include "run/input/DragController.h"

namespace brindlemar::CustomPackages {

/// What a `PositionController` drives.
using IPositionController = IDragReceiver<Vec3>;

/// Reports a drag as points on the screen or in the world.
class PositionController : public DragController<Vec3> {
private:
    Vec3 DragPosition() const override;
};

}  // namespace brindlemar::CustomPackages
