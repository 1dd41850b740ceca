/*
 * Switches the end screen between its victory and defeat halves, and passes the tap on Continue to
 * `GameManager`, which decides what follows.
 */
#include "ui/run/EndLevelView.h"

#include "engine/content/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "run/GameManager.h"

namespace brindlemar {

void EndLevelView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("successContainer", m_SuccessContainer);
    fields("failureContainer", m_FailureContainer);
    fields("blockerDescContainer", m_BlockerDescContainer);
    fields("continueButton", m_ContinueButton);
    fields.Handler("OnContinueButton", this, &EndLevelView::OnContinueButton);
}

// Sets both containers on each call, so exactly one of them is switched on whatever state an
// earlier call left behind.
void EndLevelView::EnableSuccess(bool success) {
    m_SuccessContainer->SetActive(success);
    m_FailureContainer->SetActive(!success);
}

void EndLevelView::OnContinueButton() {
    PlayUITap();
    GameManager::Instance()->OnEndLevelContinueButton();
}

}  // namespace brindlemar
