/*
 * Keeps the offer to leave the current age filled in and carries out the purchase. Loading a level
 * fills the whole panel and starts a listener that redraws just the button when the paying
 * currency changes. Each redraw of the button stores the price it shows, and Buy charges that
 * stored price. After a purchase the game moves on first, then the upgrades are set up again, then
 * the panel is refilled from the new position.
 */
#include "meta/evolution/Evolution.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/evolution/EvolutionTimeline.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "ui/evolution/PanelUI_Evolution.h"
#include "ui/evolution/SubPanelUI_Evolution.h"
#include "ui/menu/PreparationView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {
namespace {

// Looked up afresh at each use, so the button, the charge and the currency listener all follow the
// same remote setting.
GameCurrencyType EvolveCurrency() {
    return RemoteClasses::EvolveCurrency::GetConfig().enableSystem ? GameCurrencyType::EvolveToken
                                                                   : GameCurrencyType::Soft;
}

SubPanelUI_Evolution& SubPanel() {
    return UpgradeManager::Instance()->GetUpgradePanel().GetEvolutionSubPanel();
}

// Both panels take the same offer calls, so the refresh code needn't know which one it fills. The
// card reward is the exception: it goes to SubPanel() in either weapon mode.
EvolutionOfferUI& Offer() {
    const bool hasOwnTab = ConfiguredWeaponMode() == WeaponMode::WEAPON_SHARDABLE;
    if (hasOwnTab) return *PreparationView::Instance()->m_EvolutionPanel;
    return SubPanel();
}

}  // namespace

void Evolution::Describe(Fields& fields) {
    fields("timelineIcons", m_TimelineIcons);
    fields.Check("timelineIcons", !m_TimelineIcons.empty(), "needs a picture");
    fields("evolveAgeHCReward", m_EvolveAgeHCReward);
    fields("evolveTimelineHCReward", m_EvolveTimelineHCReward);
    fields("evolveAgeDescLocKey", m_EvolveAgeDescLocKey);
    fields("evolveTimelineDefaultDescLocKey", m_EvolveTimelineDefaultDescLocKey);
    fields("evolveTimelineLocKey", m_EvolveTimelineLocKey);
}

// The index is clamped to the list, so there must be at least one picture, which Describe checks.
Sprite Evolution::GetTimelineIcon(int timeline) const {
    return ClampedAt(m_TimelineIcons, timeline);
}

// With the last level won, the wallet is not touched at all. Otherwise the balance is tested
// before anything changes, so a refusal leaves both money and position as they were.
void Evolution::Buy() {
    if (!SaveManager::Instance()->IsLastLevelWon()) {
        CurrencyManager& wallet = *CurrencyManager::Instance();
        if (!wallet.HasCurrency(EvolveCurrency(), m_EvolvePrice)) return;
        wallet.SpendCurrency(EvolveCurrency(), m_EvolvePrice, TrackingCurrencyPlacement::Evolve);
    }
    // Both rewards are handed over, whereas the panel shows just the one that fits the age. The
    // refresh has to come after this call, because it reads the age, the timeline and the price
    // from the managers.
    GameManager::Instance()->Evolve(m_EvolveAgeHCReward, m_EvolveTimelineHCReward);
    UpgradeManager::Instance()->InitUpgrades();
    RefreshUIEvolutionPanel();
}

void Evolution::OnWake() {
    Listen(GameManager::Instance()->onLevelLoaded, this, &Evolution::OnLevelLoaded);
}

void Evolution::OnLevelLoaded() {
    RefreshUIEvolutionPanel();
    Listen(CurrencyManager::Instance()->onCurrencyChanged, [this](GameCurrencyType type) {
        if (type == EvolveCurrency()) RefreshUIEvolveButton();
    });
}

void Evolution::RefreshUIEvolutionPanel() {
    const GameManager& game = *GameManager::Instance();
    const int timeline = game.GetTimelineIndex();
    const bool isLastAge = game.IsLastAge();
    EvolutionOfferUI& offer = Offer();
    // The index counts from zero and the label from one: index 0 reads as timeline 1.
    offer.SetTimeline(Labelled("l_timeline", timeline + 1));
    offer.SetCurrentWorld(game.GetWorld().GetLocalizedDisplayName(timeline), game.GetWorld().m_DisplayIcon);
    // The next age shows its icon but keeps its name hidden, even when its world is known.
    offer.SetNextWorld(kUnknownAgeName, UpgradeManager::Instance()->GetNextAgeIcon());
    offer.SetHCRewardAmount(isLastAge ? m_EvolveTimelineHCReward : m_EvolveAgeHCReward);
    offer.SetEvolveDesc(isLastAge ? DescribeNextTimeline() : GetTranslation(m_EvolveAgeDescLocKey));
    SubPanel().EnableCardRewardContainer(isLastAge && PermaCardManager::Instance()->IsUnlocked());
    SubPanel().SetCardRewardAmount(1);
    RefreshUIEvolveButton();
}

// Affordability and the free offer are worked out separately, so a won last level can be free
// while the balance is short.
void Evolution::RefreshUIEvolveButton() {
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    m_EvolvePrice = UpgradeManager::Instance()->GetEvolvePrice();
    const bool isAffordable = wallet.HasCurrency(EvolveCurrency(), m_EvolvePrice);
    Offer().RefreshEvolveButton(
        {.text = GameManager::Instance()->PriceText(CurrencyStr::Format(m_EvolvePrice), isAffordable),
         .currencyIcon = wallet.GetCurrencyIcon(EvolveCurrency()),
         .isAffordable = isAffordable,
         .isFree = SaveManager::Instance()->IsLastLevelWon()});
}

std::string Evolution::DescribeNextTimeline() const {
    const GameManager& game = *GameManager::Instance();
    const int next = game.GetTimelineIndex() + 1;
    const int worldCount = game.GetTimelineMaxWorldCount(next);
    // A next timeline that already has the full number of worlds gets the general text. Below
    // that, its newest age is its last one: with 5 worlds out of a maximum of 8, the world at
    // index 4 is named.
    if (worldCount >= game.GetMaxWorldCount()) return GetTranslation(m_EvolveTimelineDefaultDescLocKey);
    const std::string newAge = game.GetWorld(worldCount - 1).GetLocalizedDisplayName(next);
    return ReplaceAll(GetTranslation(m_EvolveTimelineLocKey), "{NewAge}",
                      fmt::format("<color=#{}>{}</color>", game.GetDeniedColorStr(), newAge));
}

}  // namespace brindlemar
