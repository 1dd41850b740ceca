#pragma once

#include "foundation/wallet/GameCurrencyType.h"

namespace brindlemar {

/// Queues the popup that tells the player what they were given.
void AnnounceEarning(GameCurrencyType currency, int amount);

/// To one of the heroes who can still level up, with a popup. When there is none, nothing is given.
void GiveCardsToRandomHero(int count);

}  // namespace brindlemar
