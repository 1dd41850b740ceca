/*
 * Shows a countdown that is fed from outside, and keeps a container beating for as long as the
 * view is up. `Show` starts the beat and `Hide` stops it. The timer text and the fill come from
 * the caller and have no tie to the length of a beat.
 */
#include "ui/run/ReviveView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "run/GameManager.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void ReviveView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("rvButton", m_RVButton);
    fields("containerTr", m_ContainerTr);
    fields("timerText", m_TimerText);
    fields("fillImage", m_FillImage);
    fields("scaleDuration", m_ScaleDuration);
    // The loop in `Pulse` waits on nothing but a tween of this length, so it has to be a real span
    // of time.
    fields.Check("scaleDuration", m_ScaleDuration > 0, "must be above 0");
    fields("scaleFactor", m_ScaleFactor);
    fields("scaleCurve", m_ScaleCurve);
    fields.Handler("OnNoThanksButton", this, &ReviveView::OnNoThanksButton);
}

void ReviveView::Show() {
    View::Show();
    // The handle is kept because `Pulse` never ends by itself; `Hide` needs it to stop the loop.
    m_Pulse = Run(Pulse());
}

void ReviveView::Hide() {
    m_Pulse.Stop();
    View::Hide();
}

void ReviveView::SetTimerText(const std::string& text) {
    m_TimerText->SetText(text);
}

void ReviveView::SetFill(float fill) {
    m_FillImage->SetFill(fill);
}

Routine ReviveView::Pulse() {
    while (true) {
        co_await OverRealTime(m_ScaleDuration, [this](float t) {
            // The curve says how far to go from plain size to the factor: with a factor of 1.2, a
            // curve value of 0.5 gives a scale of 1.1. At the default factor of 1 the container
            // does not move.
            m_ContainerTr->SetLocalScale(Lerp(1.f, m_ScaleFactor, m_ScaleCurve.Evaluate01(t)));
        });
    }
}

void ReviveView::OnNoThanksButton() {
    PlayUITap();
    GameManager::Instance()->OnReviveNoThanksButton();
}

}  // namespace brindlemar
