#pragma once

namespace brindlemar {

/// How a level ended. One that was not won pays for the waves cleared before the one in play.
struct LevelOutcome {
    bool isWon = false;
    int wavesCleared = 0;
    int waveCount = 1;
};

int SoftReward(const LevelOutcome& outcome, int levelReward, float menuMultiplier, float runMultiplier);
int EvolveTokenReward(const LevelOutcome& outcome, int evolvePrice, float ageFactor, float levelFactor);

}  // namespace brindlemar
