#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace brindlemar {

class DailyOfferData;

/// The shape of a day's set of offers.
struct OfferDrawRules {
    int m_DailyOfferCount = 0;
    /// How many of the slots are free, both ends included.
    Vec2i m_DailyOfferMinMaxFree{0};
    /// How often a reward type may come up again before its paid offers are withdrawn.
    int m_DailyOfferMaxByRewardType = 0;
};

/// The day's offers, cheapest first. There are fewer than slots when the candidates run out.
std::vector<const DailyOfferData*> DrawOffers(const std::vector<const DailyOfferData*>& candidates,
                                              const OfferDrawRules& rules);

}  // namespace brindlemar
