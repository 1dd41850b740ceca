/*
 * Turns the outcome of a level into soft currency and evolve tokens, in full for a win and
 * otherwise in proportion to the waves cleared.
 */
#include "run/controller/LevelRewards.h"

#include "engine/math/Numbers.h"

namespace brindlemar {

int SoftReward(const LevelOutcome& outcome, int levelReward, float menuMultiplier, float runMultiplier) {
    // The cast keeps 3 / 10 from becoming 0. Three of ten waves at a reward of 55 give 16.5,
    // floored to 16, and multipliers of 1.5 and 1 then make 24. The wave count must not be 0.
    const int base = outcome.isWon
                         ? levelReward
                         : FloorToInt(static_cast<float>(outcome.wavesCleared) / outcome.waveCount * levelReward);
    return RoundToInt(menuMultiplier * base * runMultiplier);
}

int EvolveTokenReward(const LevelOutcome& outcome, int evolvePrice, float ageFactor, float levelFactor) {
    if (outcome.isWon) return FloorToInt(ageFactor * evolvePrice * levelFactor);
    // Multiplying first keeps the arithmetic in floats: factors of 0.5 and 2, a price of 100 and 3
    // of 10 waves give 30, where a win gives 100.
    return FloorToInt(levelFactor * ageFactor * evolvePrice * outcome.wavesCleared / outcome.waveCount);
}

}  // namespace brindlemar
