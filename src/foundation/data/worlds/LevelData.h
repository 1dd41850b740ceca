#pragma once

#include <string>

#include "foundation/data/worlds/WaveData.h"

namespace brindlemar {

class EnemyData;
class EnviroData;
class GridGPSetData;
class GridSlotSetupData;

/// One run: its waves, its boss, its scenery and what its board offers under the new rules.
class LevelData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::string m_LevelName;
    std::vector<WaveData> m_Waves;
    const EnemyData* m_BossData = nullptr;
    const EnviroData* m_Enviro = nullptr;
    std::vector<const GridGPSetData*> m_GridSets;
    const GridSlotSetupData* m_GridSlotData = nullptr;

    /// Set by the balancing.
    int m_ILCRewardBase = 0;
    int m_ILCRewardOffset = 0;
    int m_SCReward = 0;
};

}  // namespace brindlemar
