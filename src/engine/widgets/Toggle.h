#pragma once

#include "engine/widgets/Pressable.h"

namespace brindlemar {

/// A switch. It shows one of two objects, and may slide a knob to the left and right of its anchor.
class Toggle : public Pressable {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnTap() override;

    bool IsOn() const { return m_IsOn; }
    /// Tells nobody: only the player's taps call the handler and raise `onChanged`.
    void SetOn(bool on);

    Event<bool> onChanged;

private:
    void ShowState();
    Vec2 KnobPlace() const;
    Routine SlideKnob(Vec2 from);

    bool m_IsOn = false;
    Handle<SceneObject> m_OnLook;
    Handle<SceneObject> m_OffLook;
    Handle<Box> m_Knob;
    float m_KnobReach = 0;
};

}  // namespace brindlemar
