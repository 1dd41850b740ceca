/*
 * Shows the hero's life and the button that upgrades it, and passes taps on that button to
 * UpgradeManager. The text and the offer are pushed in from outside; no price or level is worked
 * out here.
 */
#include "ui/upgrades/SubPanelUI_Life.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar {

void SubPanelUI_Life::Describe(Fields& fields) {
    fields("lifeText", m_LifeText);
    fields("lifeButton", m_LifeButton);
}

void SubPanelUI_Life::SetLife(std::string_view text) {
    m_LifeText->SetText(text);
}

void SubPanelUI_Life::RefreshLifeButton(const UpgradeOffer& offer) {
    m_LifeButton->SetOffer(offer);
}

void SubPanelUI_Life::OnStart() {
    // Set once at start, because an UpgradeOffer carries the price text but no icon.
    m_LifeButton->SetPriceIcon(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Soft));
    Listen(m_LifeButton->onButtonTap, this, &SubPanelUI_Life::OnLifeButton);
}

void SubPanelUI_Life::OnLifeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnCharacterLifeButton();
}

}  // namespace brindlemar
