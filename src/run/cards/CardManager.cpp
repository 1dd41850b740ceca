/*
 * Holds the hero's deck and the list of picks, and links them to the choice, the save and the
 * token wallet. InitCards has to fill the deck before an offer is rolled or a run resumed, as both
 * look cards up in it. Picks from the screen and from a save both end in SelectCard, which applies
 * the card and appends it to the list that the counts and the save are made from. Level and wave
 * events clear and pay the tokens.
 */
#include "run/cards/CardManager.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/GameManager.h"
#include "run/cards/CardChoice.h"
#include "run/cards/CardTokens.h"
#include "run/prediction/PredictiveManager.h"
#include "run/tutorial/TutoManager.h"

namespace brindlemar {
namespace {

int PercentOf(float gain, float before) {
    // A gain from nothing has no percentage, so 0 stands in for the division by zero.
    return before == 0 ? 0 : RoundToInt(gain / before * 100);
}

}  // namespace

void CardManager::Describe(Fields& fields) {
    fields("choice", m_Choice);
    fields("cardBgSprites", m_CardBgSprites);
    // GetValueBgSprite uses the numeric card value as an index into this list, so the sprites must
    // follow the order of the enum.
    fields.Check("cardBgSprites", m_CardBgSprites.size() == kEnumNames<CardValue>.size(), "needs one for each value");
}

void CardManager::OnWake() {
    RemoteClasses::CardCurrency::Init();
    Listen(GameManager::Instance()->onLevelLoaded, this, &CardManager::OnLevelLoaded);
    Listen(GameManager::Instance()->onWaveFinished, this, &CardManager::OnWaveFinished);
}

void CardManager::InitCards() {
    m_Cards = GameManager::Instance()->GetCharacter()->GetData()->m_Cards;
}

void CardManager::ShowChoices() {
    m_Choice->Open();
}

void CardManager::RollChoices() {
    m_Choice->Reroll();
}

void CardManager::SelectCardFromUI(const CardData& card, bool isByRV) {
    if (isByRV) {
        m_Choice->Request(card);
    } else {
        m_Choice->Buy(card);
    }
}

void CardManager::SelectCard(const CardData& card, bool isResume) {
    const PredictiveManager& prediction = *PredictiveManager::Instance();
    // Read before the card takes effect, because the gain is the difference between two
    // predictions: power going from 200 to 230 is recorded as 30 and 15 percent.
    const float power = prediction.GetCharacterPower();
    const float tankiness = prediction.GetCharacterTankiness();

    TutoManager::TriggerFunnel(kOnboardingFunnel, "Card_Choice_1");
    card.Select(isResume);

    const float powerGain = prediction.GetCharacterPower() - power;
    const float tankinessGain = prediction.GetCharacterTankiness() - tankiness;
    m_PickedCards.push_back({card.m_Key, &card, powerGain, PercentOf(powerGain, power), tankinessGain,
                             PercentOf(tankinessGain, tankiness)});
}

int CardManager::GetPickCount(std::string_view key) const {
    // Each pick has its own entry, so a card taken twice counts as 2.
    return static_cast<int>(std::ranges::count(m_PickedCards, key, &PickedCard::m_CardKey));
}

int CardManager::GetPickedCardCount() const {
    return Count(m_PickedCards);
}

bool CardManager::IsCardUnlocked(std::string_view key) const {
    return std::ranges::find(m_UnlockedCards, key) != m_UnlockedCards.end();
}

int CardManager::GetCardCurrencyAmount(int levelIndex, int waveIndex) const {
    return CardTokens::AmountFor(CardTokens::Rules::GetConfig(), levelIndex, waveIndex);
}

void CardManager::SaveGame() const {
    SaveManager& save = *SaveManager::Instance();
    save.SetResumeCardCount(GetPickedCardCount());
    // Keys are stored in the order of picking, repeats included. The gains are not stored;
    // SelectCard works them out again on resuming.
    for (int i = 0; i < GetPickedCardCount(); ++i) save.SetResumeCard(i, m_PickedCards[i].m_CardKey);
}

void CardManager::ResumeGame() {
    const SaveManager& save = *SaveManager::Instance();
    // Taken before the loop, as SelectCard makes the list grow. If setup picked A and the save
    // holds A, B, B, the first entry is skipped and B is applied twice.
    const int startingCardCount = GetPickedCardCount();
    for (int i = 0; i < save.GetResumeCardCount(); ++i) {
        const SaveManager::SavedText key = save.GetResumeCard(i);
        if (!key) break;
        if (i < startingCardCount && m_PickedCards[i].m_CardKey == key) continue;
        const auto card = std::ranges::find(m_Cards, *key, &CardData::m_Key);
        // A key that the deck does not have is dropped, and the rest still load.
        if (card != m_Cards.end()) SelectCard(**card, true);
    }
}

void CardManager::OnLevelLoaded() {
    // Tokens that carry over between runs are left alone here; EndAge clears those.
    if (CardTokens::Rules::GetConfig().isMetaCurrency) return;
    CurrencyManager::Instance()->ResetCurrency(GameCurrencyType::CardChoiceToken);
}

void CardManager::OnWaveFinished(int waveIndex) {
    const GameManager& game = *GameManager::Instance();
    if (!CardTokens::IsPaidAfter(CardTokens::Rules::GetConfig(), waveIndex, game.GetWaveCount())) return;

    const int amount = GetCardCurrencyAmount(game.GetLevelIndex(), waveIndex);
    const CombatUnit_Character* hero = game.GetCharacter();
    // The hero is checked before use, since the payment starts from its position; without a hero
    // nothing is paid.
    if (amount <= 0 || !hero) return;
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::CardChoiceToken, amount,
                                              RewardFlight::FromWorld(hero->Object().Position()),
                                              TrackingCurrencyPlacement::Wave_Finished);
}

}  // namespace brindlemar
