#include "run/input/SwipeController.h"

#include "engine/Viewport.h"

namespace brindlemar::CustomPackages {

void SwipeController::Describe(Fields& fields) {
    InputController::Describe(fields);
    fields("sensitivity", m_Sensitivity);
    m_SwipeController = FindPartner<ISwipeController>(fields);
}

void SwipeController::OnTouchDown() {
    m_LastPos = SwipePosition();
    m_SwipeController->OnStartMove(m_LastPos);
}

void SwipeController::OnTouch() {
    const float x = SwipePosition();
    m_SwipeController->OnMove((x - m_LastPos) * m_Sensitivity);
    m_LastPos = x;
}

void SwipeController::OnTouchUp() {
    m_SwipeController->OnEndMove(SwipePosition());
}

float SwipeController::SwipePosition() const {
    return Position(Viewport::Size()).x;
}

}  // namespace brindlemar::CustomPackages
