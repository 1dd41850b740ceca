#pragma once

#include "engine/widgets/Widget.h"

namespace brindlemar {

/// Base of the widgets that answer the pointer. It takes presses over its box, unless an image on the same object is
/// told not to, and those that land on anything below it in the hierarchy.
class Control : public Widget {
public:
    void Describe(Fields& fields) override;
    bool TakesPointer() const override;

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }
    /// Live and interactable, and so is every fade group around it, and not holding off taps.
    bool IsUsable() const;
    /// For a moment of real time, set in the theme, it takes no press: call it when the control has just come to mean
    /// something else under the player's finger, so that a tap meant for what was there before does not land on it.
    void HoldOffTaps();
    /// Within the moment that `HoldOffTaps` began, in which it should not look as if it could be pressed.
    bool IsWaitingOutHoldOff() const;
    /// Also while an animation draws it away from where it is laid out, as while a popup comes in: a tap lands where
    /// the control is laid out, which the player cannot see until then.
    bool IsHoldingOffTaps() const;

    /// The pointer has gone down on it, or has stopped being down on it for whatever reason.
    virtual void OnPressedChanged(bool /*pressed*/) {}
    /// The pointer went down and came up on it.
    virtual void OnTap() {}

private:
    /// Its middle is drawn off its area.
    bool IsBeingPlaced() const;

    bool m_IsInteractable = true;
    /// Of real time.
    float m_HeldOffUntil = 0;
};

}  // namespace brindlemar
