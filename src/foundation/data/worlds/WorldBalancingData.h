#pragma once

#include "foundation/data/worlds/WorldData.h"

namespace brindlemar {

/// An authored balancing, for trying numbers out on a world without the remote configuration.
class WorldBalancingData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    WorldData GetBalancedWorld(WorldData world) const;

private:
    int m_ILCRewardBase = 0;
    int m_ILCRewardOffset = 0;
    float m_ILCRewardInc = 1;
    int m_SCRewardBase = 0;
    float m_SCRewardInc = 1;
    float m_RefTankinessValue = 1;
    float m_PowerMultiplier = 1;
    float m_RequiredPowerInc = 1;
    std::vector<float> m_MainFactors;
    std::vector<float> m_CounterBalanceFactors;
};

}  // namespace brindlemar
