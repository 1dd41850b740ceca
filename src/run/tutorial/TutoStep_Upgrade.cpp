/*
 * Leads the player to the upgrade button behind a mask with a line of text. A press on the mask
 * runs the button's own handler, then ends the step.
 */
#include "run/tutorial/TutoStep_Upgrade.h"

#include "engine/content/Fields.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PreparationView.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep_Upgrade::Describe(Fields& fields) {
    TutoMenuStep::Describe(fields);
    fields.Required("panelUpgradeLine", m_PanelUpgradeLine);
    fields.Required("panelUpgradeMaskSize", m_PanelUpgradeMaskSize);
}

void TutoStep_Upgrade::Play() {
    TutoMenuStep::Play();
    LeadTo(PreparationView::Instance()->m_UpgradeButton->Object(), m_PanelUpgradeMaskSize, m_PanelUpgradeLine,
           Stance::ACTION);
}

void TutoStep_Upgrade::OnMaskButton() {
    // The view handles the press before End, so the step closes last.
    PreparationView::Instance()->OnUpgradeButton();
    End();
}

}  // namespace brindlemar
