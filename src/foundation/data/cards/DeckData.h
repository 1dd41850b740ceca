#pragma once

#include <vector>

#include "engine/content/DataAsset.h"

namespace brindlemar {

class CardData;

/// A list of cards. A hero's deck is several of them put together, so that the common cards are listed once.
class DeckData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<const CardData*> m_Cards;
};

}  // namespace brindlemar
