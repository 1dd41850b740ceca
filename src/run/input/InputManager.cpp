/*
 * Polls the pointer each frame and raises the touch events from it, with m_IsTouching marking a
 * touch that began off the widgets.
 */
#include "run/input/InputManager.h"

#include "engine/Input.h"
#include "engine/widgets/Pointer.h"

namespace brindlemar {

Vec2 InputManager::TouchPosition() {
    if (m_InputEnabled) m_TouchPosition = Input::PointerPosition();
    return m_TouchPosition;
}

void InputManager::TriggerTouchDown() {
    // m_IsTouching stays false for such a press, so OnFrame raises no touch or release for it
    // either.
    if (IsPointerOverUIObject()) return;
    m_IsTouching = true;
    OnTouchDown.Raise();
}

void InputManager::TriggerTouch() {
    OnTouch.Raise();
}

void InputManager::TriggerTouchUp() {
    m_IsTouching = false;
    OnTouchUp.Raise();
}

bool InputManager::IsPointerOverUIObject() const {
    return Pointer::IsOverWidget();
}

void InputManager::OnFrame() {
    if (!m_InputEnabled) return;
    if (Input::WasPointerPressed()) TriggerTouchDown();
    if (!m_IsTouching) return;

    // A press and release within one frame raise down and then up, without a touch between. A
    // press still held raises down and touch in the same frame.
    if (Input::WasPointerReleased()) {
        TriggerTouchUp();
    } else if (Input::IsPointerHeld()) {
        TriggerTouch();
    }
}

}  // namespace brindlemar
