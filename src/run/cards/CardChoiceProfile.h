#pragma once

#include <string>
#include <vector>

#include "foundation/data/cards/CardData.h"

namespace brindlemar {

/// One place in an offer, and the values that its card may have.
struct CardChoiceSlot {
    std::vector<CardValue> m_PossibleValues;
    /// Its card is taken through a reward request. With prices on, the price decides that instead.
    bool m_IsByRV = false;

    void Describe(Fields& fields);
    /// Takes a card out of `candidates`. Every value that has one is as likely as the next; null when none has.
    const CardData* Draw(std::vector<const CardData*>& candidates) const;
};

/// The shape of one offer.
struct CardChoiceProfile {
    std::string m_ProfileName;
    std::vector<CardChoiceSlot> m_Slots;
    bool m_CanTakeAll = false;
    bool m_CanReroll = false;

    void Describe(Fields& fields);
};

}  // namespace brindlemar
