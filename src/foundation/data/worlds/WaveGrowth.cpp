/*
 * Computes a wave's tankiness from the level's base, by curve or by running product, then applies
 * that wave's counter factor.
 */
#include "foundation/data/worlds/WaveGrowth.h"

#include <functional>
#include <numeric>

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

float Product(std::span<const float> factors) {
    return std::accumulate(factors.begin(), factors.end(), 1.f, std::multiplies());
}

}  // namespace

float WaveGrowth::Tankiness(float base, int waveIndex, int waveCount) const {
    float tankiness = 0;
    if (curve) {
        // A lone wave sits at 0, which avoids dividing by zero; the third of five sits at 0.5.
        const float position = waveCount > 1 ? static_cast<float>(waveIndex) / static_cast<float>(waveCount - 1) : 0;
        tankiness = Lerp(base, base * Product(mainFactors), curve->Evaluate01(position));
    } else {
        // Waves beyond the table keep the full product: with factors 1, 1.5 and 2, wave index 1
        // gets base * 1.5 and index 5 gets base * 3.
        tankiness = base * Product(mainFactors.first(std::min(waveIndex + 1, Count(mainFactors))));
    }
    return HasIndex(counterFactors, waveIndex) ? tankiness * counterFactors[waveIndex] : tankiness;
}

}  // namespace brindlemar
