/*
 * Reads the shape of an offer from content and draws a card for each of its slots out of a shared
 * list of candidates.
 */
#include "run/cards/CardChoiceProfile.h"

#include <iterator>

#include "engine/content/Fields.h"
#include "foundation/utility/ExtensionMethodsList.h"

namespace brindlemar {

void CardChoiceSlot::Describe(Fields& fields) {
    fields.Required("possibleValues", m_PossibleValues);
    fields("isByRV", m_IsByRV);
}

const CardData* CardChoiceSlot::Draw(std::vector<const CardData*>& candidates) const {
    std::vector<CardValue> values = m_PossibleValues;
    ExtensionMethodsList::Shuffle(values);
    // The value is settled before the card: with eight LOW cards and one HIGH, a slot allowing
    // both gives the HIGH one half the time. Values without a candidate are passed over.
    for (const CardValue value : values) {
        std::vector<const CardData*> matches;
        std::ranges::copy_if(candidates, std::back_inserter(matches),
                             [value](const CardData* card) { return card->m_CardValue == value; });
        if (matches.empty()) continue;

        const CardData* card = Random::Pick(matches);
        std::erase(candidates, card);
        return card;
    }
    return nullptr;
}

void CardChoiceProfile::Describe(Fields& fields) {
    fields("profileName", m_ProfileName);
    fields.Required("slots", m_Slots);
    fields("canTakeAll", m_CanTakeAll);
    fields("canReroll", m_CanReroll);
}

}  // namespace brindlemar
