/*
 * Divides a wave's reward into whole amounts, one per kill.
 */
#include "run/waves/WaveRewards.h"

namespace brindlemar {

std::vector<int> SplitWaveReward(int total, int kills) {
    if (kills <= 0) return {};
    std::vector<int> rewards(kills, total / kills);
    const int remainder = total % kills;
    // 10 over 4 kills gives 2, 3, 2, 3.
    for (int extra = 1; extra <= remainder; ++extra) ++rewards[extra * (kills / remainder) - 1];
    return rewards;
}

}  // namespace brindlemar
