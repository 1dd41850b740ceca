#pragma once

namespace brindlemar {

/// `InLevel` lasts for one run, and a `HeroCard` goes to a hero's shards rather than into the wallet.
enum class GameCurrencyType { InLevel, Soft, Hard, HeroToken, HeroUnlockCard, CardChoiceToken, EvolveToken, HeroCard };

}  // namespace brindlemar
