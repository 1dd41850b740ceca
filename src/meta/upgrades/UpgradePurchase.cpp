#include "meta/upgrades/UpgradePurchase.h"

#include "foundation/localization/Localization.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar {

bool PayForUpgrade(int price, TrackingCurrencyPlacement placement, std::string_view subPlacement) {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    if (!wallet.HasCurrency(GameCurrencyType::Soft, price)) return false;
    wallet.SpendCurrency(GameCurrencyType::Soft, price, placement, subPlacement);
    return true;
}

UpgradeOffer PricedOffer(std::string_view labelKey, int price, GameCurrencyType currency) {
    return {.price = CurrencyStr::Format(price),
            .text = GetTranslation(labelKey),
            .isInteractable = CurrencyManager::Instance()->HasCurrency(currency, price)};
}

UpgradeOffer MaxedOffer() {
    return {.price = "Max", .text = GetTranslation("l_upgrade")};
}

}  // namespace brindlemar
