/*
 * Switches the preview camera on and off and passes models to the setup of the current panel.
 * ChangeSetup comes before SetModel, because it decides which setup receives the models and
 * empties both.
 */
#include "meta/preview/PreviewCamera.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "meta/preview/PreviewSetup.h"

namespace brindlemar {

void PreviewCamera::Describe(Fields& fields) {
    fields("camera", m_Camera);
    fields("characterPanelSetup", m_CharacterPanelSetup);
    fields("combatPanelSetup", m_CombatPanelSetup);
}

void PreviewCamera::EnablePreview(bool enabled) {
    m_Camera->SetEnabled(enabled);
}

// Clears even when the setup stays the same, so the caller has to set its models again afterwards.
void PreviewCamera::ChangeSetup(PreviewSetupType setup) {
    m_CharacterPanelSetup->Clear();
    m_CombatPanelSetup->Clear();
    m_CurrentSetup = setup;
}

void PreviewCamera::SetModel(int spot, const Template<CharacterModel>& model) {
    const bool isCombat = m_CurrentSetup == PreviewSetupType::COMBAT_PANEL;
    (isCombat ? m_CombatPanelSetup : m_CharacterPanelSetup)->RegisterModel(spot, model);
}

}  // namespace brindlemar
