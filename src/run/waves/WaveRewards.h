#pragma once

#include <vector>

namespace brindlemar {

/// What each kill of a wave pays, in kill order; the remainder is spread evenly over the wave.
std::vector<int> SplitWaveReward(int total, int kills);

/// The first wave never leaves a chest.
constexpr bool IsChestWave(int waveIndex, int frequency) {
    return waveIndex > 0 && (waveIndex + 1) % frequency == 0;
}

}  // namespace brindlemar
