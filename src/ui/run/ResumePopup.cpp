/*
 * Shows the run that can be picked up again and takes the player's answer. Either answer goes to
 * `GameManager` and closes the popup; the icon and text are set from outside.
 */
#include "ui/run/ResumePopup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "run/GameManager.h"

namespace brindlemar {

void ResumePopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("progressionIcon", m_ProgressionIcon);
    fields("progressionText", m_ProgressionText);
    fields.Handler("OnContinueButton", this, &ResumePopup::OnContinueButton);
    fields.Handler("OnCancelButton", this, &ResumePopup::OnCancelButton);
}

void ResumePopup::SetProgressionIcon(Sprite icon) {
    m_ProgressionIcon->SetSprite(icon);
}

void ResumePopup::SetProgressionText(const std::string& text) {
    m_ProgressionText->SetText(text);
}

// `GameManager` acts first and the popup hides only once that call has returned. `OnCancelButton`
// keeps the same order.
void ResumePopup::OnContinueButton() {
    GameManager::Instance()->ResumeGame();
    Hide();
}

void ResumePopup::OnCancelButton() {
    GameManager::Instance()->CancelResumeGame();
    Hide();
}

}  // namespace brindlemar
