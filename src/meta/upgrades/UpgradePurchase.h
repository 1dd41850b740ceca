#pragma once

#include <string_view>

#include "foundation/wallet/GameCurrencyType.h"
#include "foundation/wallet/TrackingCurrencyPlacement.h"

namespace brindlemar {

struct UpgradeOffer;

/// Charges soft currency, if the player has enough.
[[nodiscard]] bool PayForUpgrade(int price, TrackingCurrencyPlacement placement, std::string_view subPlacement = {});

/// What an upgrade button shows for a price; it can be pressed when the player can pay.
UpgradeOffer PricedOffer(std::string_view labelKey, int price, GameCurrencyType currency = GameCurrencyType::Soft);
/// What it shows when there is no level left to buy.
UpgradeOffer MaxedOffer();

}  // namespace brindlemar
