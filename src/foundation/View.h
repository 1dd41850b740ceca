#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/ViewFade.h"

namespace brindlemar {

/// What can be asked of a view without knowing its class.
class AnyView {
public:
    virtual bool IsVisible() const = 0;

protected:
    ~AnyView() = default;
};

/// Base of every screen and popup. A view hides itself when it wakes, and fades in and out in real time through the
/// `FadeGroup` on its object.
template <class T>
class View : public SingletonMB<T>, public AnyView {
public:
    /// Raised by every `Show` and `Hide`, whether or not the view had to change.
    static inline Event<> onShow;
    static inline Event<> onHide;
    static inline Event<> onTransitionFinished;

    virtual void Init() { m_Fade.HideAtOnce(); }

    virtual void Show() {
        m_Fade.TransitionTo(true);
        onShow.Raise();
    }

    virtual void Hide() {
        m_Fade.TransitionTo(false);
        onHide.Raise();
    }

    bool IsVisible() const final { return m_Fade.IsVisible(); }

    void Describe(Fields& fields) override { m_Fade.Describe(fields); }

protected:
    void OnWake() override { Init(); }

private:
    ViewFade m_Fade{*this, onTransitionFinished};
};

}  // namespace brindlemar
