/*
 * Reads a drag by its x alone, so a purely vertical move gives steps of 0.
 */
#include "run/input/SwipeController.h"

#include "engine/Viewport.h"

namespace brindlemar::CustomPackages {

float SwipeController::DragPosition() const {
    return Position(Viewport::Size()).x;
}

}  // namespace brindlemar::CustomPackages
