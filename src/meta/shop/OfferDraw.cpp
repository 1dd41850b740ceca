/*
 * Draws a day's offers at random from a free and a paid pool, removing each one drawn so that it
 * cannot come twice, and sorts the result by price.
 */
#include "meta/shop/OfferDraw.h"

#include <map>

#include "engine/Random.h"
#include "foundation/data/offers/DailyOfferData.h"

namespace brindlemar {

std::vector<const DailyOfferData*> DrawOffers(const std::vector<const DailyOfferData*>& candidates,
                                              const OfferDrawRules& rules) {
    std::vector<const DailyOfferData*> free, paid, drawn;
    for (const DailyOfferData* offer : candidates) (offer->m_IsFree ? free : paid).push_back(offer);

    // The upper end is exclusive, hence the + 1: limits of 1 and 2 give 1 or 2 free slots.
    const int freeCount = Random::Range(rules.m_DailyOfferMinMaxFree.x, rules.m_DailyOfferMinMaxFree.y + 1);
    std::map<DailyOfferRewardType, int> drawsByType;
    for (int slot = 0; slot < rules.m_DailyOfferCount; ++slot) {
        // When the free offers run out early, paid ones fill their slots.
        auto& source = slot < freeCount && !free.empty() ? free : paid;
        if (source.empty()) continue;
        const auto picked = source.begin() + Random::Range(0, Count(source));
        const DailyOfferRewardType type = (*picked)->m_RewardType;
        drawn.push_back(*picked);
        source.erase(picked);

        // With a limit of 1, the second draw of a type withdraws its remaining paid offers. Free
        // offers stay in their pool but are counted.
        if (++drawsByType[type] > rules.m_DailyOfferMaxByRewardType) {
            std::erase_if(paid, [type](const DailyOfferData* offer) { return offer->m_RewardType == type; });
        }
    }
    std::ranges::stable_sort(drawn, {}, &DailyOfferData::m_HCPrice);
    return drawn;
}

}  // namespace brindlemar
