/*
 * Keeps the balances, the in-level one in memory and the others in the save, and lets the number
 * on screen trail behind them. An earning is stored and reported at once, but with a flight its
 * amount is held back from the counter until the badge lands; then a tally counts the number up
 * frame by frame. The resting value of a counter is not stored but worked out as balance less
 * flights, so `m_Flights` must be up to date before `RefreshCounter` runs. Spending drops the
 * flights of its currency, and badges still in the air then land without effect.
 */
#include "foundation/wallet/CurrencyManager.h"

#include <fmt/core.h>

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyBar.h"
#include "run/FSMManager.h"
#include "services/ZephraTavik.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyLine.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;

// Only soft and hard currency have an item type of their own in the reports; tokens and cards go
// out as `other` and are told apart by name.
ItemType ItemTypeOf(GameCurrencyType type) {
    if (type == Soft) return ItemType::soft_currency;
    return type == Hard ? ItemType::hard_currency : ItemType::other;
}

std::string GetLevelStr() {
    const SaveManager& save = *SaveManager::Instance();
    // The save counts from zero and the report from one: timeline 0, world 2, level 4 gives
    // "1-3-5".
    return fmt::format("{}-{}-{}", save.GetTimeline() + 1, save.GetWorld() + 1, save.GetLevel() + 1);
}

}  // namespace

std::string_view CurrencyManager::GetSaveKey(GameCurrencyType type) {
    switch (type) {
        case Soft: return "SoftCurrency";
        case Hard: return "HardCurrency";
        case HeroToken: return "HeroToken";
        case HeroUnlockCard: return "HeroUnlockCard";
        case CardChoiceToken: return "CardChoiceToken";
        default: return "";  // players' saves have their evolve tokens under the empty key
    }
}

void CurrencyManager::Describe(Fields& fields) {
    fields("currencyLinePrefab", m_CurrencyLinePrefab);
    fields("rewardUITarget", m_RewardUITarget);
    fields.Required("ilcRewardIcon", m_ILCRewardIcon);
    fields.Required("scRewardIcon", m_SCRewardIcon);
    fields.Required("hcRewardIcon", m_HCRewardIcon);
    fields.Required("heroTokenIcon", m_HeroTokenIcon);
    fields.Required("heroUnlockCardIcon", m_HeroUnlockCardIcon);
    fields.Required("cardChoiceTokenIcon", m_CardChoiceTokenIcon);
    fields.Required("evolveTokenIcon", m_EvolveTokenIcon);
    fields.Required("heroCardIcon", m_HeroCardIcon);
    fields("countUpDuration", m_CountUpDuration);
    // `OnFrame` divides by this duration.
    fields.Check("countUpDuration", m_CountUpDuration > 0, "must be above zero");
    fields("countUpCurve", m_CountUpCurve);
}

void CurrencyManager::OnWake() {
    // These are the currencies with a counter on the bar. No tally exists yet, so each counter
    // gets its value at once, without counting up.
    for (const GameCurrencyType type : {Hard, Soft, HeroToken, CardChoiceToken, InLevel}) RefreshCounter(type);
    Keep(CurrencyBar::FollowMenuPanels());
    Listen(FSMManager::onGamePhaseChanged, [this](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) PayStartBonus();
        CurrencyBar::ShowCountersFor(phase);
    });
}

void CurrencyManager::OnFrame() {
    const float now = Time::RealNow();
    std::erase_if(m_Tallies, [&](Tally& tally) {
        // Read afresh each frame, so a balance that changes during the count moves the goal
        // without a new tally.
        const int landed = Landed(tally.type);
        const float t = (now - tally.since) / m_CountUpDuration;
        // Taken in double, since the difference of two ints may not fit an int.
        const double rise = static_cast<double>(landed) - tally.from;
        // From 100 to a goal of 200, a curve value of 0.5 shows 150. Once time is up the goal is
        // taken as it is, so neither the curve nor the cut to a whole number can leave the counter
        // short of it.
        const int shown = t >= 1 ? landed : static_cast<int>(tally.from + rise * m_CountUpCurve.Evaluate01(t));
        if (shown != tally.shown) CurrencyBar::ShowBalance(tally.type, shown);
        tally.shown = shown;
        // Returning true removes the tally, after which the counter reads `Landed` again.
        return shown == landed;
    });
}

int CurrencyManager::GetCurrency(GameCurrencyType type) const {
    return type == InLevel ? m_ILCAmount : SaveManager::Instance()->GetCurrency(GetSaveKey(type));
}

int CurrencyManager::GetShownCurrency(GameCurrencyType type) const {
    const auto tally = std::ranges::find(m_Tallies, type, &Tally::type);
    return tally != m_Tallies.end() ? tally->shown : Landed(type);
}

Sprite CurrencyManager::GetCurrencyIcon(GameCurrencyType type) const {
    switch (type) {
        case InLevel: return m_ILCRewardIcon;
        case Soft: return m_SCRewardIcon;
        case Hard: return m_HCRewardIcon;
        case HeroToken: return m_HeroTokenIcon;
        case HeroUnlockCard: return m_HeroUnlockCardIcon;
        case CardChoiceToken: return m_CardChoiceTokenIcon;
        case EvolveToken: return m_EvolveTokenIcon;
        case HeroCard: return m_HeroCardIcon;
    }
    // Reached only by a value outside the enum, as every currency has its case.
    return {};
}

void CurrencyManager::EarnCurrency(GameCurrencyType type, int amount, Placement placement,
                                   std::string_view subPlacement) {
    EarnCurrency(type, amount, std::nullopt, placement, subPlacement);
}

void CurrencyManager::EarnCurrency(GameCurrencyType type, int amount, const std::optional<RewardFlight>& flight,
                                   Placement placement, std::string_view subPlacement) {
    // Stored before the report, which reads the new balance back. The sum stops at the limit of an
    // int instead of wrapping round.
    SetCurrency(type, SaturatingAdd(GetCurrency(type), amount));
    Report(type, TransactionType::In, amount, placement, subPlacement);
    // The flight has to be recorded before the counter is refreshed. With a balance of 100 and 50
    // earned, 150 is stored and the counter stays at 100 until the badge lands; the other way
    // round it would jump to 150 first.
    if (flight) PlayEarnAnim(type, amount, *flight);
    RefreshCounter(type);
    onCurrencyChanged.Raise(type);
}

void CurrencyManager::SpendCurrency(GameCurrencyType type, int amount, Placement placement,
                                    std::string_view subPlacement) {
    // With a balance of 150 and 50 of it in flight, the counter shows 100. A spend of 30 leaves
    // 120 to show; were the flight kept, the counter would fall to 70.
    std::erase_if(m_Flights, [type](const Flight& flight) { return flight.type == type; });
    SetCurrency(type, SaturatingSubtract(GetCurrency(type), amount));
    Report(type, TransactionType::Out, amount, placement, subPlacement);
    onCurrencyChanged.Raise(type);
    RefreshCounter(type);
}

void CurrencyManager::ResetCurrency(GameCurrencyType type) {
    std::erase_if(m_Flights, [type](const Flight& flight) { return flight.type == type; });
    const bool isSpent = type == Soft || type == CardChoiceToken || type == EvolveToken;
    // Goes through `SpendCurrency` so that the loss is reported. A balance of zero or less is left
    // alone and sends no report.
    if (isSpent && GetCurrency(type) > 0) SpendCurrency(type, GetCurrency(type), Placement::Reset);
    if (type == InLevel) m_ILCAmount = 0;
    onCurrencyChanged.Raise(type);
    if (isSpent || type == InLevel) RefreshCounter(type);
}

void CurrencyManager::SetCurrency(GameCurrencyType type, int balance) {
    if (type == InLevel) {
        m_ILCAmount = balance;
    } else {
        SaveManager::Instance()->SetCurrency(GetSaveKey(type), balance);
    }
}

void CurrencyManager::Report(GameCurrencyType type, TransactionType direction, int amount, Placement placement,
                             std::string_view subPlacement) const {
    // In-level currency is left out of analytics, both earned and spent.
    if (type == InLevel) return;
    ZephraTavik::OnItemTransaction({
        .item = {std::string(EnumName(type)), ItemTypeOf(type)},
        .nbUnits = amount,
        .transactionType = direction,
        .level = GetLevelStr(),
        .balance = static_cast<double>(GetCurrency(type)),
        .placement = static_cast<int>(placement),
        .placementId = std::string(EnumName(placement)),
        .subPlacement = std::string(subPlacement),
    });
}

void CurrencyManager::PlayEarnAnim(GameCurrencyType type, int amount, const RewardFlight& flight) {
    BonusFeedbacksView* layer = BonusFeedbacksView::Instance();
    // Without a visible layer no flight is recorded, so the refresh in `EarnCurrency` takes in the
    // whole amount straight away.
    if (!layer || !layer->IsVisible()) return;

    CurrencyLine* badge = m_CurrencyLinePrefab.Spawn();
    badge->SetIcon(GetCurrencyIcon(type));
    badge->EnableCount(flight.showsCount);
    badge->SetCount(amount);
    const int id = ++m_LastFlightId;
    // Recorded before the animation starts, so that `Land` finds the flight however soon it is
    // called.
    m_Flights.push_back({id, type, amount});
    layer->PlayBonusAnim(badge->Object(), flight, CurrencyBar::LandingPosition(type).value_or(m_RewardUITarget),
                         [wallet = Handle<CurrencyManager>(this), id] {
                             // The badge may land after the wallet is gone, hence the handle. It
                             // carries an id rather than a position in `m_Flights`, as that list
                             // changes while the badge is in the air.
                             if (wallet) wallet->Land(id);
                         });
}

void CurrencyManager::Land(int flight) {
    const auto landed = std::ranges::find(m_Flights, flight, &Flight::id);
    // A spend or a reset has already dropped this flight, and its amount is no longer held back.
    if (landed == m_Flights.end()) return;
    const GameCurrencyType type = landed->type;
    const auto tally = std::ranges::find(m_Tallies, type, &Tally::type);
    // Must be read before the flight is erased. With a balance of 150 and 50 in flight this gives
    // 100; afterwards `Landed` would give 150 and there would be nothing to count up.
    const int shown = tally != m_Tallies.end() ? tally->shown : Landed(type);
    m_Flights.erase(landed);
    // A count under way carries on from where it is, so that it never steps back.
    if (tally != m_Tallies.end()) m_Tallies.erase(tally);
    // Starts from the number now on screen with a fresh clock. A count that had reached 120 when a
    // further 30 lands goes on from 120, and takes the full duration again.
    m_Tallies.push_back({type, shown, shown, Time::RealNow()});
}

int CurrencyManager::Landed(GameCurrencyType type) const {
    int flying = 0;
    for (const Flight& flight : m_Flights) {
        if (flight.type == type) flying = SaturatingAdd(flying, flight.amount);
    }
    // A balance of 150 with flights of 20 and 30 gives 100.
    return SaturatingSubtract(GetCurrency(type), flying);
}

void CurrencyManager::RefreshCounter(GameCurrencyType type) {
    const int landed = Landed(type);
    const auto tally = std::ranges::find(m_Tallies, type, &Tally::type);
    if (tally != m_Tallies.end()) {
        // A count under way is left to reach the higher goal by itself, as `OnFrame` reads it
        // anew. With 120 on screen, a goal of 180 keeps counting, while a goal of 90 ends the
        // tally and is shown at once.
        if (landed > tally->shown) return;
        m_Tallies.erase(tally);
    }
    CurrencyBar::ShowBalance(type, landed);
}

void CurrencyManager::PayStartBonus() {
    SaveManager& save = *SaveManager::Instance();
    if (const int bonus = save.GetStartILC(); bonus > 0) EarnCurrency(InLevel, bonus, Placement::Level_Start);
    // Cleared once paid, so that the next run does not pay the same bonus again.
    save.SetStartILC(0);
}

}  // namespace brindlemar
