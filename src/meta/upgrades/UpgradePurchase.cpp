/*
 * Takes the payment for an upgrade and words the offer on its button. Both use the same wallet
 * test, so a price shown as affordable is one that can be paid at that moment.
 */
#include "meta/upgrades/UpgradePurchase.h"

#include "foundation/localization/Localization.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "run/GameManager.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar {

bool PayForUpgrade(int price, TrackingCurrencyPlacement placement, std::string_view subPlacement) {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Nothing is spent on a refusal, and the caller must then grant nothing.
    if (!wallet.HasCurrency(GameCurrencyType::Soft, price)) return false;
    wallet.SpendCurrency(GameCurrencyType::Soft, price, placement, subPlacement);
    return true;
}

UpgradeOffer PricedOffer(std::string_view labelKey, int price, GameCurrencyType currency) {
    // One result drives both the look of the price and whether the button can be pressed, so they
    // cannot disagree.
    const bool isAffordable = CurrencyManager::Instance()->HasCurrency(currency, price);
    return {.price = GameManager::Instance()->PriceText(CurrencyStr::Format(price), isAffordable),
            .text = GetTranslation(labelKey),
            .isInteractable = isAffordable};
}

UpgradeOffer MaxedOffer() {
    return {.price = "Max", .text = GetTranslation("l_upgrade")};
}

}  // namespace brindlemar
