/*
 * Connects the touch events of InputManager to the virtual handlers that controllers override, and
 * converts the touch into the space chosen in the content.
 */
#include "run/input/InputController.h"

#include "engine/render/Camera.h"
#include "run/input/InputManager.h"

namespace brindlemar::CustomPackages {

void InputController::Describe(Fields& fields) {
    fields("positionType", m_PositionType);
}

void InputController::OnWake() {
    InputManager& input = *InputManager::Instance();
    Listen(input.OnTouchDown, this, &InputController::OnTouchDown);
    Listen(input.OnTouch, this, &InputController::OnTouch);
    Listen(input.OnTouchUp, this, &InputController::OnTouchUp);
}

Vec3 InputController::Position(Vec2 wholeScreen) const {
    const Vec2 touch = InputManager::Instance()->TouchPosition();
    if (m_PositionType == PositionType::SCREEN) return {touch, 0};
    // On a screen of 1000 by 2000, a touch at (500, 500) gives (0.5, 0.25) against the whole size,
    // and (0.5, 0.5) if both axes count in widths.
    if (m_PositionType == PositionType::SCREEN_PERCENT) return {touch / wholeScreen, 0};

    const Handle<Camera> camera = Camera::Main();
    // With the camera at z -10 and this object at 0, the converted point is moved forward by 10.
    const float depth = std::abs(Object().Position().z - camera->Object().Position().z);
    return camera->ScreenToWorld(touch) + kForward * depth;
}

}  // namespace brindlemar::CustomPackages
