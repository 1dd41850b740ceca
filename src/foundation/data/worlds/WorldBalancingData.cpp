/*
 * Applies an authored balancing to a world, level by level. The reference tankiness compounded by
 * the level's index gives the base from which WaveGrowth derives each wave's tankiness, and power
 * is a fixed multiple of that. The two rewards are carried from one level to the next.
 */
#include "foundation/data/worlds/WorldBalancingData.h"

#include "engine/content/Fields.h"
#include "foundation/data/worlds/WaveGrowth.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar {

void WorldBalancingData::Describe(Fields& fields) {
    fields("ilcRewardBase", m_ILCRewardBase);
    fields("ilcRewardOffset", m_ILCRewardOffset);
    fields("ilcRewardInc", m_ILCRewardInc);
    fields("scRewardBase", m_SCRewardBase);
    fields("scRewardInc", m_SCRewardInc);
    fields("refTankinessValue", m_RefTankinessValue);
    fields("powerMultiplier", m_PowerMultiplier);
    fields("requiredPowerInc", m_RequiredPowerInc);
    fields("mainFactors", m_MainFactors);
    fields("counterBalanceFactors", m_CounterBalanceFactors);
}

// The world is taken by value, so the caller's own stays as it was.
WorldData WorldBalancingData::GetBalancedWorld(WorldData world) const {
    // The growth views this object's factor lists and has no curve, so waves follow the running
    // product.
    const WaveGrowth growth{m_MainFactors, m_CounterBalanceFactors, {}};
    int inLevelReward = m_ILCRewardBase;
    int softReward = m_SCRewardBase;
    for (int levelIndex = 0; LevelData & level : world.m_Levels) {
        const float base = Arithmetic::Compound(m_RefTankinessValue, m_RequiredPowerInc, levelIndex++);
        for (int waveIndex = 0; WaveData & wave : level.m_Waves) {
            wave.m_Tankiness = growth.Tankiness(base, waveIndex++, Count(level.m_Waves));
            wave.m_Power = wave.m_Tankiness * m_PowerMultiplier;
        }
        level.m_ILCRewardBase = inLevelReward;
        level.m_ILCRewardOffset = m_ILCRewardOffset;
        level.m_SCReward = softReward;
        // The next reward grows from the rounded one: a base of 10 with an increase of 1.34 gives
        // 10, 13 and 17, where rounding only at the end would make the third 18.
        inLevelReward = RoundToInt(inLevelReward * m_ILCRewardInc);
        softReward = RoundToInt(softReward * m_SCRewardInc);
    }
    return world;
}

}  // namespace brindlemar
