#pragma once

#include <concepts>

#include "foundation/data/bonuses/TimedBonusData.h"

namespace brindlemar {

/// A run-time copy of the asset in its saved state, activated unless it already was.
template <std::derived_from<TimedBonusData> Bonus>
Bonus ActiveCopy(Bonus bonus) {
    bonus.LoadState();
    if (!bonus.IsActive()) bonus.Activate();
    return bonus;
}

}  // namespace brindlemar
