#pragma once

#include <optional>

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "foundation/SingletonMB.h"
#include "foundation/wallet/GameCurrencyType.h"
#include "foundation/wallet/RewardFlight.h"
#include "foundation/wallet/TrackingCurrencyPlacement.h"

namespace brindlemar {

class CurrencyLine;
enum class TransactionType;

/// The wallet. It pays and charges every currency, reports the stored ones to analytics and keeps the currency bar
/// up to date. A sub-placement is free text that goes with the report, such as the key of what was bought.
class CurrencyManager : public SingletonMB<CurrencyManager> {
public:
    using Placement = TrackingCurrencyPlacement;

    static std::string_view GetSaveKey(GameCurrencyType type);

    void Describe(Fields& fields) override;

    int GetCurrency(GameCurrencyType type) const;
    bool HasCurrency(GameCurrencyType type, int amount) const { return GetCurrency(type) >= amount; }
    Sprite GetCurrencyIcon(GameCurrencyType type) const;

    void EarnCurrency(GameCurrencyType type, int amount, Placement placement, std::string_view subPlacement = {});
    void EarnCurrency(GameCurrencyType type, int amount, const std::optional<RewardFlight>& flight, Placement placement,
                      std::string_view subPlacement = {});
    /// The balance may go below zero: ask `HasCurrency` first.
    void SpendCurrency(GameCurrencyType type, int amount, Placement placement, std::string_view subPlacement = {});
    /// Empties the in-level and soft currencies and the card-choice and evolve tokens; the others are for keeps.
    void ResetCurrency(GameCurrencyType type);

    Event<GameCurrencyType> onCurrencyChanged;
    /// Whether a counter is still counting up to what landed on it.
    bool IsCountingUp() const { return !m_Tallies.empty(); }
    /// What the counter reads: the balance less what is still flying to it or still to be counted up.
    int GetShownCurrency(GameCurrencyType type) const;

private:
    void OnWake() override;
    void OnFrame() override;
    void SetCurrency(GameCurrencyType type, int balance);
    void Report(GameCurrencyType type, TransactionType direction, int amount, Placement placement,
                std::string_view subPlacement) const;
    void PlayEarnAnim(GameCurrencyType type, int amount, const RewardFlight& flight);
    void Land(int flight);
    /// What a counter comes to rest at: the balance without what is still flying to it.
    int Landed(GameCurrencyType type) const;
    /// A counter leaves out what is still flying to it, and counts up to each amount as it lands; it shows a loss at
    /// once.
    void RefreshCounter(GameCurrencyType type);
    void PayStartBonus();

    Template<CurrencyLine> m_CurrencyLinePrefab;
    /// Where currencies without a counter fly, in fractions of the screen.
    Vec2 m_RewardUITarget;
    Sprite m_ILCRewardIcon;
    Sprite m_SCRewardIcon;
    Sprite m_HCRewardIcon;
    Sprite m_HeroTokenIcon;
    Sprite m_HeroUnlockCardIcon;
    Sprite m_CardChoiceTokenIcon;
    Sprite m_EvolveTokenIcon;
    Sprite m_HeroCardIcon;

    int m_ILCAmount = 0;

    struct Flight {
        int id;
        GameCurrencyType type;
        int amount;
    };
    /// Earnings on their way to their counters. A spend lands them at once, so that a counter never shows less than
    /// is left.
    std::vector<Flight> m_Flights;
    int m_LastFlightId = 0;

    /// Seconds of real time that a counter takes to count up to what landed on it.
    float m_CountUpDuration = 0.4f;
    Curve m_CountUpCurve;
    struct Tally {
        GameCurrencyType type;
        int from;
        int shown;
        float since;
    };
    /// Counters counting up, one at most for each currency.
    std::vector<Tally> m_Tallies;
};

}  // namespace brindlemar
