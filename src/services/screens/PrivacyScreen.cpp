/*
 * Shows whether analytics are allowed, passes a change on at once, and fades the screen in and
 * out. Closing blocks further input, ends any running fade and destroys the object once it has
 * faded away.
 */
#include "services/screens/PrivacyScreen.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Toggle.h"
#include "services/analytics/AnalyticsLog.h"

namespace brindlemar {

void PrivacyScreen::Describe(Fields& fields) {
    fields("analyticsToggle", m_AnalyticsToggle);
    fields("group", m_Group);
    fields("fadeDuration", m_FadeDuration);
    fields.Handler("OnAnalyticsToggle", this, &PrivacyScreen::OnAnalyticsToggle);
    fields.Handler("OnCloseButton", this, &PrivacyScreen::OnCloseButton);
}

void PrivacyScreen::OnStart() {
    m_AnalyticsToggle->SetOn(AnalyticsLog::IsAllowed());
    // Must precede FadeTo, which takes the current opacity as its start.
    m_Group->SetOpacity(0);
    Run(FadeTo(1));
}

void PrivacyScreen::OnAnalyticsToggle(bool isOn) {
    AnalyticsLog::SetAllowed(isOn);
}

void PrivacyScreen::OnCloseButton() {
    m_Group->SetInteractable(false);
    // A fade-in that is still running would otherwise go on setting the opacity against the
    // fade-out.
    StopRoutines();
    Run(FadeAway());
}

Routine PrivacyScreen::FadeTo(float opacity) {
    const float from = m_Group->Opacity();
    return OverRealTime(m_FadeDuration,
                        [this, from, opacity](float t) { m_Group->SetOpacity(Lerp(from, opacity, t)); });
}

Routine PrivacyScreen::FadeAway() {
    co_await FadeTo(0);
    Object().Destroy();
}

}  // namespace brindlemar
