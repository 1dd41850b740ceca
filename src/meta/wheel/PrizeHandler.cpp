/*
 * Picks the wheel's prizes and the winner of a spin. GetSavedPrizePool must run first, as it fills
 * the slices that SelectNextPrizeToWin draws from; that in turn remembers the prize that WinPrize
 * pays.
 */
#include "meta/wheel/PrizeHandler.h"

#include <numeric>
#include <utility>

#include "engine/Random.h"
#include "foundation/save/SaveManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "platform/Log.h"

namespace brindlemar {

PrizeHandler::PrizeHandler(Prizes prizes, int sliceCount)
    : _wheelOfFortunePrizes(std::move(prizes)), _nbWheelSlices(sliceCount) {}

const PrizeHandler::Prizes& PrizeHandler::GetSavedPrizePool(PoolChoice choice) {
    SaveManager& save = *SaveManager::Instance();
    std::vector<int> pool = save.GetWheelOfFortunePrizePool().value_or(std::vector<int>());
    if (choice == PoolChoice::Fresh || Count(pool) < _nbWheelSlices) {
        pool = ComputePrizePool();
        save.SaveWheelOfFortunePrizePool(pool);
    }
    _currentPrizes.clear();
    for (int slice = 0; slice < _nbWheelSlices; ++slice) {
        // The pool stores indices into the prize list. The remainder keeps one from a longer list
        // in range: 9 with 8 prizes becomes 1. The list must not be empty.
        const std::size_t index = static_cast<std::size_t>(pool[slice]) % _wheelOfFortunePrizes.size();
        _currentPrizes.push_back(_wheelOfFortunePrizes[index]);
    }
    return _currentPrizes;
}

// Prizes repeat only once all have been used: 8 slices and 6 prizes give 6 different ones, then 2
// random repeats.
std::vector<int> PrizeHandler::ComputePrizePool() const {
    std::vector<int> unused(_wheelOfFortunePrizes.size());
    std::iota(unused.begin(), unused.end(), 0);
    std::vector<int> pool;
    while (Count(pool) < _nbWheelSlices) {
        pool.push_back(unused.empty() ? Random::Range(0, Count(_wheelOfFortunePrizes)) : Random::Pick(unused));
        std::erase(unused, pool.back());
    }
    return pool;
}

int PrizeHandler::SelectNextPrizeToWin() {
    int weightBelow = 0;
    for (const WheelOfFortunePrize* prize : _currentPrizes) weightBelow += prize->Weight;
    const int ticket = Random::Range(0, weightBelow);

    // Walks down from the last slice, and weightBelow becomes the sum of the weights before it.
    // With weights 5, 3 and 2, tickets 8 and 9 win slice 2, 5 to 7 slice 1, and 0 to 4 slice 0.
    int slice = Count(_currentPrizes) - 1;
    for (; slice > 0; --slice) {
        weightBelow -= _currentPrizes[slice]->Weight;
        if (ticket >= weightBelow) break;
    }
    _prizeToWin = _currentPrizes[slice];
    return slice;
}

void PrizeHandler::WinPrize() {
    if (_prizeToWin) {
        // Clearing the prize as it is paid keeps a second call from paying it again.
        std::exchange(_prizeToWin, nullptr)->AddToInventory();
    } else {
        Log::Error("No prize to win selected using SelectNextPrizeToWin() method");
    }
}

}  // namespace brindlemar
