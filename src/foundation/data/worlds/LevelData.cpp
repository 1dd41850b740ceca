/*
 * Reads a level's authored fields, taking its waves from a separate list asset.
 */
#include "foundation/data/worlds/LevelData.h"

#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPSetData.h"
#include "foundation/data/grid/GridSlotSetupData.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/EnviroData.h"

namespace brindlemar {

void LevelData::Describe(Fields& fields) {
    fields("levelName", m_LevelName);
    const WaveListData* waveList = nullptr;
    fields("waves", waveList);
    // Copied by value, so balancing this level's waves leaves the list that other levels share
    // unchanged.
    m_Waves = waveList->m_Waves;
    fields("bossData", m_BossData);
    fields("enviro", m_Enviro);
    fields("gridSets", m_GridSets);
    fields.Optional("gridSlotData", m_GridSlotData);
}

}  // namespace brindlemar
