#include "meta/wheel/PrizeHandler.h"

#include <numeric>
#include <utility>

#include "engine/Random.h"
#include "foundation/save/SaveManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "platform/Log.h"

namespace brindlemar {

PrizeHandler::PrizeHandler(Prizes prizes, int sliceCount)
    : m_WheelOfFortunePrizes(std::move(prizes)), m_NbWheelSlices(sliceCount) {}

const PrizeHandler::Prizes& PrizeHandler::GetSavedPrizePool(PoolChoice choice) {
    SaveManager& save = *SaveManager::Instance();
    std::vector<int> pool = save.GetWheelOfFortunePrizePool().value_or(std::vector<int>());
    if (choice == PoolChoice::Fresh || Count(pool) < m_NbWheelSlices) {
        pool = ComputePrizePool();
        save.SaveWheelOfFortunePrizePool(pool);
    }
    m_CurrentPrizes.clear();
    for (int slice = 0; slice < m_NbWheelSlices; ++slice) {
        const std::size_t index = static_cast<std::size_t>(pool[slice]) % m_WheelOfFortunePrizes.size();
        m_CurrentPrizes.push_back(m_WheelOfFortunePrizes[index]);
    }
    return m_CurrentPrizes;
}

std::vector<int> PrizeHandler::ComputePrizePool() const {
    std::vector<int> unused(m_WheelOfFortunePrizes.size());
    std::iota(unused.begin(), unused.end(), 0);
    std::vector<int> pool;
    while (Count(pool) < m_NbWheelSlices) {
        pool.push_back(unused.empty() ? Random::Range(0, Count(m_WheelOfFortunePrizes)) : Random::Pick(unused));
        std::erase(unused, pool.back());
    }
    return pool;
}

int PrizeHandler::SelectNextPrizeToWin() {
    int weightBelow = 0;
    for (const WheelOfFortunePrize* prize : m_CurrentPrizes) weightBelow += prize->Weight();
    const int ticket = Random::Range(0, weightBelow);

    int slice = Count(m_CurrentPrizes) - 1;
    for (; slice > 0; --slice) {
        weightBelow -= m_CurrentPrizes[slice]->Weight();
        if (ticket >= weightBelow) break;
    }
    m_PrizeToWin = m_CurrentPrizes[slice];
    return slice;
}

void PrizeHandler::WinPrize() {
    if (m_PrizeToWin) {
        std::exchange(m_PrizeToWin, nullptr)->AddToInventory();
    } else {
        Log::Error("No prize to win selected using SelectNextPrizeToWin() method");
    }
}

}  // namespace brindlemar
