#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/wallet/GameCurrencyType.h"
#include "meta/daily/Rollover.h"

namespace brindlemar {

class DailyOffers;
class GemLadder;

/// The daily shop: the front of the offers and the ladder beside it. It renews both when a scene starts on a new day,
/// counts down to the next one, and keeps the badge of the shop's tab.
class ShopManager : public SingletonMB<ShopManager> {
public:
    void Describe(Fields& fields) override;

    void OnDailyOfferTap(int index);
    void OnEvolutiveHCButton();

    void OnFrame() override { RefreshTime(); }

private:
    void OnWake() override;
    void OnInitDone();
    void OnCurrencyChanged(GameCurrencyType type);
    void CheckDailyReset();
    void RefreshTime();
    void RefreshNotif() const;

    std::string m_RerollInDescLocKey;
    std::string m_EndOfTheDayDescLocKey;
    Handle<DailyOffers> m_Offers;
    Handle<GemLadder> m_Ladder;

    bool m_IsHeroSystemEnabled = false;
    Rollover m_DailyDateTime;
};

}  // namespace brindlemar
