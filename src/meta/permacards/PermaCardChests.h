#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class PermaCardCollection;
class PermaCardSlots;

/// What permanent cards cost: the two chests on sale, and the refund of cards that have left the game.
class PermaCardChests : public Component {
public:
    void Describe(Fields& fields) override;

    void BuySmall() const;
    void BuyBig() const;
    void RefreshButtons() const;

    /// Pays a small chest for each level of each retired card that the player owns, and forgets those cards.
    void RefundOldKeys() const;

private:
    Handle<PermaCardCollection> m_Collection;
    Handle<PermaCardSlots> m_Slots;
    int m_SmallChestPrice = 0;
    int m_SmallChestAmount = 0;
    int m_BigChestPrice = 0;
    int m_BigChestAmount = 0;
    std::vector<std::string> m_RefundOldKeys;
};

}  // namespace brindlemar
