/*
 * Fills in an evolution offer and forwards its two buttons to UpgradeManager. The setters write
 * straight to their widgets and keep no copy, so whoever owns the data calls them again when it
 * changes. RefreshEvolveButton is the one with cases, as it decides from the price what can be
 * tapped and what is shown. The button handlers are bound by name in Describe.
 */
#include "ui/evolution/EvolutionOfferUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/localization/Texts.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {
namespace {

// Goes only into the translated text beside the price. Whether the button can be tapped does not
// depend on it.
constexpr int kLastLevelNumber = 15;

}  // namespace

void EvolutionOfferUI::Describe(Fields& fields) {
    fields("timelineText", m_TimelineText);
    fields("currentWorldName", m_CurrentWorldName);
    fields("currentWorldIcon", m_CurrentWorldIcon);
    fields("nextWorldName", m_NextWorldName);
    fields("nextWorldIcon", m_NextWorldIcon);
    fields("evolveDesc", m_EvolveDesc);
    fields("evolveButton", m_EvolveButton);
    fields("evolveCurrencyContainer", m_EvolveCurrencyContainer);
    fields("evolveCurrencyIcon", m_EvolveCurrencyIcon);
    fields("evolveCurrencyPrice", m_EvolveCurrencyPrice);
    fields("reachLevelText", m_ReachLevelText);
    fields("hcRewardCurrencyIcon", m_HCRewardCurrencyIcon);
    fields("hcRewardCurrencyAmount", m_HCRewardCurrencyAmount);
    fields.Handler("OnEvolveButton", this, &EvolutionOfferUI::OnEvolveButton);
    fields.Handler("OnPopupButton", this, &EvolutionOfferUI::OnPopupButton);
}

void EvolutionOfferUI::OnWake() {
    // The reward's icon is the same for every offer, so it is set once here, and SetHCRewardAmount
    // changes just the number.
    m_HCRewardCurrencyIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Hard));
}

void EvolutionOfferUI::SetTimeline(std::string_view text) {
    m_TimelineText->SetText(text);
}

void EvolutionOfferUI::SetEvolveDesc(std::string_view text) {
    m_EvolveDesc->SetText(text);
}

void EvolutionOfferUI::SetCurrentWorld(std::string_view name, Sprite icon) {
    m_CurrentWorldName->SetText(name);
    m_CurrentWorldIcon->SetSprite(icon);
}

void EvolutionOfferUI::SetNextWorld(std::string_view name, Sprite icon) {
    m_NextWorldName->SetText(name);
    m_NextWorldIcon->SetSprite(icon);
}

void EvolutionOfferUI::SetHCRewardAmount(int amount) {
    m_HCRewardCurrencyAmount->SetText(std::to_string(amount));
}

void EvolutionOfferUI::RefreshEvolveButton(const Price& price) {
    // A free offer can be taken whatever isAffordable says.
    m_EvolveButton->SetInteractable(price.isAffordable || price.isFree);
    m_EvolveCurrencyIcon->SetSprite(price.currencyIcon);
    m_EvolveCurrencyContainer->SetActive(!price.isFree);
    // The price and the level hint go together: both are alternatives to an offer that is not free
    // yet.
    m_ReachLevelText->Object().SetActive(!price.isFree);
    // The two texts below are hidden for a free offer, so they keep their old content until a paid
    // price is shown.
    if (price.isFree) return;
    m_EvolveCurrencyPrice->SetText(price.text);
    m_ReachLevelText->SetText(Translated("l_or_win_level", kLastLevelNumber));
}

void EvolutionOfferUI::OnEvolveButton() {
    PlayUITap();
    // Evolving itself is left to the manager. This panel changes nothing on a tap and shows the
    // outcome when its setters are called.
    UpgradeManager::Instance()->OnUIEvolveButton();
}

void EvolutionOfferUI::OnPopupButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnUIEvolvePopupButton();
}

}  // namespace brindlemar
