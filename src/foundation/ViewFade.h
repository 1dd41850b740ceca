#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class FadeGroup;

/// Whether a view is visible, and the fades that take it there.
class ViewFade {
public:
    ViewFade(Component& view, const Event<>& onFinished) : m_View(view), m_OnFinished(onFinished) {}

    void Describe(Fields& fields);

    bool IsVisible() const { return m_Visible; }
    void HideAtOnce();
    /// A fade that is under way is not stopped: both run to their end, towards the latest state.
    void TransitionTo(bool visible);

private:
    FadeGroup& Group() const;
    void EnableInput(bool enabled) const;
    Routine Fade(float duration);

    Component& m_View;
    const Event<>& m_OnFinished;
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
    bool m_Visible = false;
};

}  // namespace brindlemar
