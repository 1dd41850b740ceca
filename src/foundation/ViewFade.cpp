/*
 * Takes a view between shown and hidden. State and input switch at once, while the opacity follows
 * in real time.
 */
#include "foundation/ViewFade.h"

#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/FadeGroup.h"

namespace brindlemar {

void ViewFade::Describe(Fields& fields) {
    fields("fadeInDuration", m_FadeInDuration);
    fields("fadeOutDuration", m_FadeOutDuration);
    fields.Check("FadeGroup", m_View.Object().Get<FadeGroup>() != nullptr, "a view needs one on its object");
}

void ViewFade::HideAtOnce() {
    m_Visible = false;
    Group().SetOpacity(0);
    EnableInput(false);
    m_View.Object().SetActive(false);
}

void ViewFade::TransitionTo(bool visible) {
    // Asking again for the same state starts no fade and raises no finish event.
    if (m_Visible == visible) return;
    m_Visible = visible;
    if (visible) m_View.Object().SetActive(true);
    EnableInput(visible);
    m_View.RunToTheEnd(Fade(visible ? m_FadeInDuration : m_FadeOutDuration));
}

FadeGroup& ViewFade::Group() const {
    return *m_View.Object().Get<FadeGroup>();
}

void ViewFade::EnableInput(bool enabled) const {
    Group().SetInteractable(enabled);
    Group().SetBlocksPointer(enabled);
}

Routine ViewFade::Fade(float duration) {
    // Reads the state at each step, so an older fade turns round with it: t = 0.25 gives 0.25 when
    // showing and 0.75 when hiding.
    co_await OverRealTime(duration, [this](float t) { Group().SetOpacity(m_Visible ? t : 1 - t); });
    Group().SetOpacity(m_Visible ? 1 : 0);
    m_OnFinished.Raise();
    // Tested after the event, so a handler that shows the view again keeps its object active.
    if (!m_Visible) m_View.Object().SetActive(false);
}

}  // namespace brindlemar
