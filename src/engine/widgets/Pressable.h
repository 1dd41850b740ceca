#pragma once

#include "engine/content/Action.h"
#include "engine/widgets/Control.h"

namespace brindlemar {

/// Base of buttons and toggles: it sinks under the pointer, springs back, and turns grey while not interactable or
/// while it holds off taps.
/// All of that happens in the drawing only, so the game is free to scale and tint the object.
class Pressable : public Control {
public:
    void Describe(Fields& fields) override;
    void Wrap(Painter& painter) override;
    void OnPressedChanged(bool pressed) override;

    /// The "Class.Handler" it was authored to call; empty when there is none.
    const std::string& HandlerName() const { return m_Handler.Name(); }

protected:
    Action m_Handler;

private:
    /// 0 at rest, 1 fully pressed, and below 0 while it overshoots on the way back.
    float Depth() const;

    bool m_Springs = true;
    bool m_TurnsGrey = true;
    bool m_IsPressed = false;
    float m_ChangeTime = 0;
    float m_DepthAtChange = 0;
};

}  // namespace brindlemar
