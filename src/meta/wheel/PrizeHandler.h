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
    const WheelOfFortunePrize& GetCurrentPrizeAtIndex(int slice) const { return *m_CurrentPrizes[slice]; }
    /// Draws a slice by the prizes' weights.
    int SelectNextPrizeToWin();
    void WinPrize();

private:
    std::vector<int> ComputePrizePool() const;

    Prizes m_WheelOfFortunePrizes;
    int m_NbWheelSlices = 0;
    Prizes m_CurrentPrizes;
    const WheelOfFortunePrize* m_PrizeToWin = nullptr;
};

}  // namespace brindlemar
