#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "meta/shop/OfferDraw.h"

namespace brindlemar {

/// The offers of the day: drawn and saved by slot, each taken once, and cheaper with every one that is taken.
class DailyOffers : public Component {
public:
    void Describe(Fields& fields) override;

    void RerollDailyOffers();
    void LoadDailyOffers();
    /// Counts as taken the offers that have nothing left to give.
    void ValidateExhausted() const;
    void RefreshDailyOffers() const;
    /// Taking the last one draws a new set, as long as there is anything left to sell.
    void Take(int slot);
    bool HasFreeOffer() const;

private:
    void Register(int slot, const DailyOfferData& offer);
    int TakenCount() const;
    bool HasAnythingToSell() const;
    /// The share of their price that the offers have lost.
    float GetDailyOfferPromo() const;
    int GetPrice(const DailyOfferData& offer) const;

    OfferDrawRules m_Rules;
    float m_DailyOfferDiscount = 0;
    std::vector<const DailyOfferData*> m_DailyOffers;

    /// By slot. One whose saved offer no longer exists stays empty.
    std::map<int, const DailyOfferData*> m_CurrentDailyOffers;
};

}  // namespace brindlemar
