#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/cards/CardChoiceProfile.h"

namespace brindlemar {

/// One visit to a chest, from the offer being rolled to the taken cards being applied. Each roll of a run, rerolls
/// included, has the next profile's shape.
class CardChoice : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void Open();
    void Reroll();
    /// Pays as much of the price as the player holds.
    void Buy(const CardData& card);
    /// Takes the card through a reward request, for no tokens.
    void Request(const CardData& card);

private:
    void Roll();
    void Offer(const CardData& card, const CardChoiceSlot& slot, const CardChoiceProfile& profile);
    void DealOrClose();
    void Take(const CardData& card);
    void OnRerollRVSuccess() { Reroll(); }
    void OnTakeAllRVSuccess();
    Routine Finish(std::vector<const CardData*> cards);
    void Close();

    std::vector<CardChoiceProfile> m_Profiles;

    std::vector<const CardData*> m_ChoiceCards;
    /// Of the cards above; 0 while prices are off.
    std::vector<int> m_ChoicePrices;
    int m_ChoiceIndex = 0;
};

}  // namespace brindlemar
