#pragma once

#include "foundation/data/cards/CardData.h"

namespace brindlemar {

/// A card that gives a piece for the board.
class CardData_AddGridObject : public CardData {
public:
    void Describe(Fields& fields) override;
    bool IsElligible() const override;
    void Select(bool isResuming) const override;

    std::string m_ObjectKey;
};

}  // namespace brindlemar
