#pragma once

#include <vector>

namespace brindlemar {

class WheelOfFortunePrize;

/// Decides which prizes are on the wheel today, and which of them a spin wins.
class PrizeHandler {
public:
    using Prizes = std::vector<const WheelOfFortunePrize*>;
    enum class PoolChoice { Saved, Fresh };

    PrizeHandler() = default;
    PrizeHandler(Prizes prizes, int sliceCount);

    /// The prize of each slice. A saved pool that is missing or too short is drawn afresh as well.
    const Prizes& GetSavedPrizePool(PoolChoice choice);
    const WheelOfFortunePrize& GetCurrentPrizeAtIndex(int slice) const { return *_currentPrizes[slice]; }
    /// Draws a slice by the prizes' weights.
    int SelectNextPrizeToWin();
    void WinPrize();

private:
    std::vector<int> ComputePrizePool() const;

    Prizes _wheelOfFortunePrizes;
    int _nbWheelSlices = 0;
    Prizes _currentPrizes;
    const WheelOfFortunePrize* _prizeToWin = nullptr;
};

}  // namespace brindlemar
