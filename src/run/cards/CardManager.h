#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/SingletonMB.h"
#include "run/cards/PickedCard.h"

namespace brindlemar {

class CardChoice;

/// The cards of the run: the hero's deck, what has been picked from it, and the tokens that pay for more.
class CardManager : public SingletonMB<CardManager> {
public:
    /// True as a choice opens, false once it has closed.
    Event<bool> onChoiceStateChanged;
    /// The key of each card taken on the screen.
    Event<const std::string&> onCardPicked;

    void Describe(Fields& fields) override;
    void OnWake() override;

    /// Takes the deck of the run's hero.
    void InitCards();
    const std::vector<const CardData*>& GetCards() const { return m_Cards; }

    /// An offer without a card closes by itself.
    void ShowChoices();
    void RollChoices();
    void SelectCardFromUI(const CardData& card, bool isByRV);
    /// Applies the card to the run and records it.
    void SelectCard(const CardData& card, bool isResume);

    int GetPickCount(std::string_view key) const;
    bool IsCardPicked(std::string_view key) const { return GetPickCount(key) > 0; }
    int GetPickedCardCount() const;
    const std::vector<PickedCard>& GetPickedCards() const { return m_PickedCards; }

    bool IsCardUnlocked(std::string_view key) const;
    /// For this run only.
    void UnlockCard(std::string key) { m_UnlockedCards.push_back(std::move(key)); }

    const Sprite& GetValueBgSprite(int value) const { return m_CardBgSprites.at(value); }
    int GetCardCurrencyAmount(int levelIndex, int waveIndex) const;

    void SaveGame() const;
    /// Picks the recorded cards again, except those that setting the run up has already picked.
    void ResumeGame();

private:
    void OnLevelLoaded();
    void OnWaveFinished(int waveIndex);

    Handle<CardChoice> m_Choice;
    std::vector<Sprite> m_CardBgSprites;

    std::vector<const CardData*> m_Cards;
    std::vector<PickedCard> m_PickedCards;
    std::vector<std::string> m_UnlockedCards;
};

}  // namespace brindlemar
