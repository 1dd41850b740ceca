#pragma once

#include "foundation/SingletonMB.h"

namespace brindlemar {

/// Turns the pointer into touch events for the controllers, leaving out presses that land on a widget.
/// The board does not go through it.
class InputManager : public SingletonMB<InputManager> {
public:
    /// While input is disabled, the position that was last read or set.
    Vec2 TouchPosition();
    void SetTouchPosition(Vec2 position) { m_TouchPosition = position; }
    void EnableInputs(bool enabled) { m_InputEnabled = enabled; }

    void TriggerTouchDown();
    void TriggerTouch();
    void TriggerTouchUp();
    bool IsPointerOverUIObject() const;

    Event<> OnTouchDown;
    Event<> OnTouch;
    Event<> OnTouchUp;

private:
    void OnFrame() override;

    bool m_InputEnabled = true;
    bool m_IsTouching = false;
    Vec2 m_TouchPosition;
};

}  // namespace brindlemar
