#include "run/input/PositionController.h"

#include "engine/Viewport.h"

namespace brindlemar::CustomPackages {

void PositionController::Describe(Fields& fields) {
    InputController::Describe(fields);
    fields("sensitivity", m_Sensitivity);
    m_PositionController = FindPartner<IPositionController>(fields);
}

void PositionController::OnTouchDown() {
    m_LastPos = DragPosition();
    m_PositionController->OnStartMove(m_LastPos);
}

void PositionController::OnTouch() {
    const Vec3 position = DragPosition();
    m_PositionController->OnMove((position - m_LastPos) * m_Sensitivity);
    m_LastPos = position;
}

void PositionController::OnTouchUp() {
    m_PositionController->OnEndMove(DragPosition());
}

// Both axes count in screen widths, so that a drag is equally fast in every direction.
Vec3 PositionController::DragPosition() const {
    return Position(Vec2{Viewport::Size().x});
}

}  // namespace brindlemar::CustomPackages
