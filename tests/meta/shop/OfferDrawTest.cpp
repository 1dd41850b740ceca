/*
 * Draws shop offers a hundred times from eight fixed candidates and checks their order, their
 * uniqueness and how many are free.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/data/offers/DailyOfferData.h"
#include "meta/shop/OfferDraw.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using OfferDrawTest = EngineTest;

TEST_F(OfferDrawTest, ACappedTypeLeavesThePaidOffersAndSlotsMayStayEmpty) {
    Boot({});
    std::array<DailyOfferData, 8> offers;
    std::vector<const DailyOfferData*> candidates;
    for (int i = 0; DailyOfferData & offer : offers) {
        offer.m_IsFree = i < 3;
        // The paid prices fall from 97 to 93 in candidate order, so paid offers left in that order
        // would not pass as sorted.
        offer.m_HCPrice = offer.m_IsFree ? 0 : 100 - i;
        offer.m_RewardType = i++ < 6 ? DailyOfferRewardType::HeroToken : DailyOfferRewardType::PermaCard;
        candidates.push_back(&offer);
    }

    std::set<std::pair<int, int>> freeAndTotal;
    for (int day = 0; day < 100; ++day) {
        const auto drawn = DrawOffers(
            candidates, {.m_DailyOfferCount = 6, .m_DailyOfferMinMaxFree = {1, 3}, .m_DailyOfferMaxByRewardType = 1});
        EXPECT_TRUE(std::ranges::is_sorted(drawn, {}, &DailyOfferData::m_HCPrice));
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size());
        freeAndTotal.emplace(std::ranges::count(drawn, true, &DailyOfferData::m_IsFree), drawn.size());
    }
    // Each pair is free and total: 1 + 3, 2 + 2 and 3 + 2 offers, so at least one of the six slots
    // stays empty.
    EXPECT_THAT(freeAndTotal, testing::ElementsAre(std::pair{1, 4}, std::pair{2, 4}, std::pair{3, 5}));
}

}  // namespace

}  // namespace brindlemar
