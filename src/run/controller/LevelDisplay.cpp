#include "run/controller/LevelDisplay.h"

#include "engine/content/Fields.h"
#include "foundation/data/worlds/EnviroData.h"
#include "run/controller/Campaign.h"
#include "run/level/Enviro.h"

namespace brindlemar {

void LevelDisplay::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("enviroSpawnPos", m_EnviroSpawnPos);
}

void LevelDisplay::StepLevel(int step) {
    m_Campaign->SelectLevel(m_Campaign->LevelIndex() + step);
    LoadEnviro();
    RefreshMenu();
}

void LevelDisplay::RefreshMenu() {}

void LevelDisplay::LoadEnviro() {
    const EnviroData* data = m_Campaign->Level().m_Enviro;
    if (data == m_CurrentEnviroData) return;
    m_CurrentEnviroData = data;
    if (m_CurrentEnviro) m_CurrentEnviro->Object().Destroy();
    m_CurrentEnviro = data->m_EnviroPrefab.SpawnAt(m_EnviroSpawnPos);
}

}  // namespace brindlemar
