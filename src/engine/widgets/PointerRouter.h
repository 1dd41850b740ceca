#pragma once

#include "engine/Input.h"
#include "engine/scene/Handle.h"

namespace brindlemar {

class Control;
class SceneObject;
class ScrollView;

/// Turns each frame's pointer into presses, taps, drags and wheel turns on the controls.
class PointerRouter {
public:
    void Route(const InputFrame& input);

private:
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Release(Vec2 point);
    void SetPressed(Control* control);

    Vec2 m_PressPoint;
    /// What the press landed on, for as long as it may still become a drag.
    Handle<SceneObject> m_Touched;
    Handle<Control> m_Pressed;
    Handle<ScrollView> m_Dragged;
};

}  // namespace brindlemar
