/*
 * Hands out gifts that are shown by a popup, either for a currency already earned or for hero
 * cards.
 */
#include "meta/rewards/Gifts.h"

#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

void AnnounceEarning(GameCurrencyType currency, int amount) {
    const Sprite icon = CurrencyManager::Instance()->GetCurrencyIcon(currency);
    PopupManager::Instance()->RegisterCurrencyEarnPopup(GetTranslation("youEarned"), icon, amount);
}

void GiveCardsToRandomHero(int count) {
    CharacterManager& heroes = *CharacterManager::Instance();
    // The whole count goes to a single hero: 5 cards are never spread over several heroes.
    if (const auto hero = heroes.GetRandomUpgradableCharacter()) heroes.GiveHeroCards(count, *hero);
}

}  // namespace brindlemar
