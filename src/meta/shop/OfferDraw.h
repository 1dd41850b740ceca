#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace brindlemar {

class DailyOfferData;

struct OfferDrawRules {
    int slotCount = 0;
    /// How many of the slots are free, both ends included.
    Vec2i minMaxFree{0};
    /// How often a reward type may come up again before its paid offers are withdrawn.
    int maxByRewardType = 0;
};

/// The day's offers, cheapest first. There are fewer than slots when the candidates run out.
std::vector<const DailyOfferData*> DrawOffers(const std::vector<const DailyOfferData*>& candidates,
                                              const OfferDrawRules& rules);

}  // namespace brindlemar
