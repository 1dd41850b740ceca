/*
 * Handles the taps of the pause screen, with a confirmation between Quit and leaving the run.
 * Resume and Yes go on to `GameManager`, while Quit and No only change whether the confirmation
 * shows.
 */
#include "ui/run/PauseView.h"

#include "engine/content/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "run/GameManager.h"

namespace brindlemar {

void PauseView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("returnContainer", m_ReturnContainer);
    fields.Handler("OnResumeButton", this, &PauseView::OnResumeButton);
    fields.Handler("OnQuitButton", this, &PauseView::OnQuitButton);
    fields.Handler("OnReturnNoButton", this, &PauseView::OnReturnNoButton);
    fields.Handler("OnReturnYesButton", this, &PauseView::OnReturnYesButton);
}

void PauseView::OnResumeButton() {
    PlayUITap();
    GameManager::Instance()->OnResumeButton();
}

// Toggles rather than opens, so a second tap on Quit puts the confirmation away just as No does.
void PauseView::OnQuitButton() {
    PlayUITap();
    m_ReturnContainer->SetActive(!m_ReturnContainer->IsActive());
}

void PauseView::OnReturnNoButton() {
    PlayUITap();
    m_ReturnContainer->SetActive(false);
}

void PauseView::OnReturnYesButton() {
    PlayUITap();
    GameManager::Instance()->OnReturnYesButton();
}

}  // namespace brindlemar
