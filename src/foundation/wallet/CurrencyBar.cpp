/*
 * Binds currencies to the setters and icon positions of the currency bar, and switches its
 * counters by game phase and by menu tab. `ShowBalance` and `LandingPosition` go through one
 * lookup, which fails both for a currency without a counter and for a scene without a bar, so
 * neither needs a check of its own. `ShowCountersFor` sets the counters for a whole phase; in the
 * menu, the panel handler then adjusts them as tabs change.
 */
#include "foundation/wallet/CurrencyBar.h"

#include <algorithm>

#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/wallet/CurrencyStr.h"
#include "ui/currency/CurrencyView.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar::CurrencyBar {
namespace {

struct Counter {
    GameCurrencyType type;
    void (CurrencyView::*set)(std::string_view);
    Vec2 (CurrencyView::*landing)() const;
};

constexpr Counter kCounters[] = {
    {GameCurrencyType::Hard, &CurrencyView::SetHC, &CurrencyView::GetHCIconScreenPos},
    {GameCurrencyType::Soft, &CurrencyView::SetSC, &CurrencyView::GetSCIconScreenPos},
    {GameCurrencyType::HeroToken, &CurrencyView::SetHeroToken, &CurrencyView::GetHeroTokenIconScreenPos},
    {GameCurrencyType::InLevel, &CurrencyView::SetILC, &CurrencyView::GetILCIconScreenPos},
    {GameCurrencyType::CardChoiceToken, &CurrencyView::SetCardChoiceToken,
     &CurrencyView::GetCardChoiceTokenIconScreenPos},
};

const Counter* Find(GameCurrencyType type) {
    const Counter* counter = std::ranges::find(kCounters, type, &Counter::type);
    // The bar is tested here as well, because callers pass its instance straight to `std::invoke`.
    // `HeroUnlockCard`, `EvolveToken` and `HeroCard` have no row, so they give null even where
    // there is a bar.
    return counter != std::end(kCounters) && CurrencyView::Instance() ? counter : nullptr;
}

bool AreCardTokensKept() {
    const auto& tokens = RemoteClasses::CardCurrency::GetConfig();
    return tokens.enableSystem && tokens.isMetaCurrency;
}

void ShowCountersForPanel(PreparationView::Panel panel) {
    using enum PreparationView::Panel;
    // Used unchecked: `FollowMenuPanels` subscribes this handler only when a bar exists.
    CurrencyView& bar = *CurrencyView::Instance();
    if (RemoteClasses::CharacterSkills::GetConfig().enableSystem) bar.EnableHeroToken(panel == CHARACTER);
    bar.EnableSC(panel != CHARACTER);
    bar.EnableCardChoiceToken((panel == COMBAT || panel == PERMA_CARD || panel == EVOLUTION) && AreCardTokensKept());
}

}  // namespace

void ShowBalance(GameCurrencyType type, int balance) {
    if (const Counter* counter = Find(type))
        std::invoke(counter->set, CurrencyView::Instance(), CurrencyStr::Format(balance));
}

std::optional<Vec2> LandingPosition(GameCurrencyType type) {
    if (const Counter* counter = Find(type)) return std::invoke(counter->landing, CurrencyView::Instance());
    return std::nullopt;
}

void ShowCountersFor(GamePhase phase) {
    CurrencyView* bar = CurrencyView::Instance();
    const bool isRun = phase == GamePhase::GAME;
    // Phases other than the run and the menu leave the counters as they were.
    if (!bar || (!isRun && phase != GamePhase::PREPARATION)) return;

    bar->EnableILC(isRun);
    // During a run the tokens show whenever their system is on; in the menu they must also be a
    // currency kept between runs.
    bar->EnableCardChoiceToken(isRun ? RemoteClasses::CardCurrency::GetConfig().enableSystem : AreCardTokensKept());
    bar->EnableSC(true);
    bar->EnableHC(!isRun);
}

Subscription FollowMenuPanels() {
    PreparationView* menu = PreparationView::Instance();
    return menu && CurrencyView::Instance() ? menu->onPanelChanged.Subscribe(ShowCountersForPanel) : Subscription();
}

}  // namespace brindlemar::CurrencyBar
