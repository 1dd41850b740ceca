/*
 * Passes the point where a touch begins to the receiver on the same object, which Describe has to
 * look up before the first touch.
 */
#include "run/input/TapController.h"

#include "engine/Viewport.h"

namespace brindlemar::CustomPackages {

void TapController::Describe(Fields& fields) {
    InputController::Describe(fields);
    m_TapController = FindPartner<ITapController>(fields);
}

void TapController::OnTouchDown() {
    m_TapController->OnTap(Position(Viewport::Size()));
}

}  // namespace brindlemar::CustomPackages
