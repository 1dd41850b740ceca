/*
 * Carries a lesson from Play to its saved end on an overlay that the steps share. Play subscribes
 * to the overlay's two button events, a subclass registers masks and hands and then calls Say, and
 * End clears the overlay before it saves and announces the step. LeaveOverlay on its own stops a
 * step without saving it.
 */
#include "run/tutorial/TutoStep.h"

#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"
#include "run/tutorial/TutoManager.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep::Describe(Fields& fields) {
    fields.Required("saveKey", m_SaveKey);
}

void TutoStep::Play() {
    m_IsPlaying = true;
    KeepWhilePlaying(Overlay().onMaskButton.Subscribe(this, &TutoStep::OnMaskButton));
    KeepWhilePlaying(Overlay().onValidationButton.Subscribe(this, &TutoStep::OnValidationButton));
}

void TutoStep::End() {
    // LeaveOverlay lowers this flag, so a second call saves and announces nothing.
    if (!m_IsPlaying) return;
    LeaveOverlay();
    SaveManager::Instance()->SetTutoStepDone(m_SaveKey);
    onTutoStepDone.Raise(this);
    OnEnded();
}

void TutoStep::LeaveOverlay() {
    m_IsPlaying = false;
    m_WhilePlaying.clear();
    ClearOverlay();
    Overlay().HoldBack(false);
    Overlay().EnableMaskContainer(false);
    Overlay().Hide();
}

bool TutoStep::IsDone() const {
    return SaveManager::Instance()->IsTutoStepDone(m_SaveKey);
}

void TutoStep::ReportProgress(std::string_view funnelStep) {
    TutoManager::TriggerFunnel(kOnboardingFunnel, funnelStep);
}

TutoView& TutoStep::Overlay() {
    return *TutoView::Instance();
}

void TutoStep::ClearOverlay() {
    Overlay().ClearMasks();
    Overlay().ClearHands();
}

void TutoStep::Say(const TutoLine& line, Stance stance, Await await) {
    TutoView& overlay = Overlay();
    // A drag has to reach the board, so the filter is lifted for that await alone.
    overlay.EnableInputFilter(await != Await::Drag);
    overlay.EnableMaskContainer(overlay.HasMasks());
    overlay.EnableValidationButton(await == Await::Validation);
    overlay.Show();
    overlay.SetTutoText(line, stance);
}

}  // namespace brindlemar
