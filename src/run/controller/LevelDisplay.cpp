/*
 * Keeps the environment in the scene, the menu's combat panel and the preview camera in line with
 * the level selected in Campaign. A step changes the selection first and then reloads and
 * refreshes from it, while a change of panel only switches the preview.
 */
#include "run/controller/LevelDisplay.h"

#include "engine/content/Fields.h"
#include "foundation/data/worlds/EnviroData.h"
#include "foundation/remote/FeatureRecords.h"
#include "meta/preview/PreviewCamera.h"
#include "run/GameManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/CombatPanelContent.h"
#include "run/level/Enviro.h"

namespace brindlemar {

void LevelDisplay::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("enviroSpawnPos", m_EnviroSpawnPos);
}

void LevelDisplay::OnWake() {
    Listen(PreparationView::Instance()->onPanelChanged, this, &LevelDisplay::OnPanelChanged);
}

void LevelDisplay::StepLevel(int step) {
    m_Campaign->SelectLevel(m_Campaign->LevelIndex() + step);
    LoadEnviro();
    RefreshMenu();
}

void LevelDisplay::RefreshMenu() {
    const GameManager& game = *GameManager::Instance();
    if (RemoteClasses::MainMenuRetake::GetConfig().enableSystem &&
        PreviewCamera::Instance()->GetCurrentSetup() == PreviewSetupType::COMBAT_PANEL) {
        FillCombatPreview(game);
    }
    FillCombatPanel(PreparationView::Instance()->GetCombatPanel(), game);
}

void LevelDisplay::LoadEnviro() {
    const EnviroData* data = m_Campaign->Level().m_Enviro;
    // The remembered data starts as null, so the first call gets past this test and spawns an
    // environment.
    if (data == m_CurrentEnviroData) return;
    m_CurrentEnviroData = data;
    // The old environment goes before the new one appears at the same position. On the first call
    // there is none to destroy.
    if (m_CurrentEnviro) m_CurrentEnviro->Object().Destroy();
    m_CurrentEnviro = data->m_EnviroPrefab.SpawnAt(m_EnviroSpawnPos);
}

void LevelDisplay::OnPanelChanged(PreparationView::Panel panel) {
    // The hero panel sets the preview up for itself.
    if (panel == PreparationView::Panel::CHARACTER) return;
    PreviewCamera& preview = *PreviewCamera::Instance();
    const bool isCombat = panel == PreparationView::Panel::COMBAT;
    if (isCombat) {
        preview.ChangeSetup(PreviewSetupType::COMBAT_PANEL);
        // RefreshMenu skips the preview while another setup is active, so the models are brought
        // up to date on entering the panel.
        FillCombatPreview(*GameManager::Instance());
    }
    preview.EnablePreview(isCombat);
}

}  // namespace brindlemar
