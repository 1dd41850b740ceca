/*
 * Guides the player to the evolution screen by one of two routes, picked in Play from the
 * configured weapon mode. Enter points the hand at the button of the current phase through LeadTo,
 * and OnMaskButton carries out that button's action before it moves on or ends the step. The
 * phases are not a single chain: PanelUpgrade leads to SubPanelEvolution, while PanelEvolution
 * stands alone.
 */
#include "run/tutorial/TutoStep_Evolution.h"

#include "engine/content/Fields.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PreparationView.h"
#include "ui/tutorial/TutoView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {

void TutoStep_Evolution::Describe(Fields& fields) {
    TutoMenuStep::Describe(fields);
    fields.Required("panelUpgradeLine", m_PanelUpgradeLine);
    fields.Required("panelUpgradeMaskSize", m_PanelUpgradeMaskSize);
    fields.Required("subPanelEvolutionLine", m_SubPanelEvolutionLine);
    fields.Required("subPanelEvolutionMaskSize", m_SubPanelEvolutionMaskSize);
    fields.Required("panelEvolutionLine", m_PanelEvolutionLine);
    fields.Required("panelEvolutionMaskSize", m_PanelEvolutionMaskSize);
}

void TutoStep_Evolution::Play() {
    TutoMenuStep::Play();
    // With WEAPON_SHARDABLE a single tap finishes the step; in another mode it takes two.
    Enter(ConfiguredWeaponMode() == WeaponMode::WEAPON_SHARDABLE ? Phase::PanelEvolution : Phase::PanelUpgrade);
}

void TutoStep_Evolution::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    const PreparationView& menu = *PreparationView::Instance();
    switch (phase) {
        case Phase::PanelUpgrade:
            return LeadTo(menu.m_UpgradeButton->Object(), m_PanelUpgradeMaskSize, m_PanelUpgradeLine, Stance::ACTION);
        case Phase::SubPanelEvolution:
            return LeadTo(menu.m_UpgradePanel->GetEvolutionSubPanelButton(), m_SubPanelEvolutionMaskSize,
                          m_SubPanelEvolutionLine, Stance::EXPLAIN);
        case Phase::PanelEvolution:
            return LeadTo(menu.m_EvolutionButton->Object(), m_PanelEvolutionMaskSize, m_PanelEvolutionLine,
                          Stance::ACTION);
    }
}

void TutoStep_Evolution::OnMaskButton() {
    PreparationView& menu = *PreparationView::Instance();
    switch (m_Phase) {
        // The upgrade panel's action runs first, as the next phase points at a button that belongs
        // to that panel.
        case Phase::PanelUpgrade: menu.OnUpgradeButton(); return Enter(Phase::SubPanelEvolution);
        case Phase::SubPanelEvolution: menu.m_UpgradePanel->OnEvolutionSubPanelButton(); return End();
        case Phase::PanelEvolution: menu.OnEvolutionButton(); return End();
    }
}

}  // namespace brindlemar
