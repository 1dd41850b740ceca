/*
 * Works out what unlocking or levelling a hero costs at this moment. The results are snapshots of
 * the wallet and the roster, so take a new one after either changes.
 */
#include "meta/heroes/HeroPrices.h"

#include <algorithm>

#include "foundation/data/heroes/CharacterData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/HeroRoster.h"

namespace brindlemar {

HeroUnlockPrice HeroUnlockPrice::Of(const CharacterData& hero, const HeroRoster& roster) {
    const int held = CurrencyManager::Instance()->GetCurrency(GameCurrencyType::HeroUnlockCard);
    // Cards never exceed the price, so the gems can't go negative: 70 cards against a price of 50
    // give 50 cards and 0 gems.
    const int cards = &hero == roster.GetNextCharacterUnlock() ? std::clamp(held, 0, hero.m_HCPrice) : 0;
    return {cards, hero.m_HCPrice - cards};
}

bool HeroUnlockPrice::IsAffordable() const {
    return CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, gems);
}

HeroLevelPrice HeroLevelPrice::Of(const CharacterData& hero) {
    // The list is indexed by the current level, and an index past its end throws.
    const int tokens = hero.m_HeroTokenPrices.at(hero.GetLevel());
    return {hero.GetShardGoal(), tokens, hero.IsUpgradable(),
            CurrencyManager::Instance()->HasCurrency(GameCurrencyType::HeroToken, tokens)};
}

}  // namespace brindlemar
