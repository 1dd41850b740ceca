#pragma once

#include "run/input/DragController.h"

namespace brindlemar::CustomPackages {

/// What a `SwipeController` drives.
using ISwipeController = IDragReceiver<float>;

/// Reports the sideways part of a drag.
class SwipeController : public DragController<float> {
private:
    float DragPosition() const override;
};

}  // namespace brindlemar::CustomPackages
