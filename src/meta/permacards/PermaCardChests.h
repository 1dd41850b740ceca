#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class PermaCardCollection;
class PermaCardSlots;
enum class TrackingCurrencyPlacement;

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
    struct ChestOffer {
        int m_Price = 0;
        int m_Amount = 0;

        void Describe(Fields& fields);
        void Buy(TrackingCurrencyPlacement placement) const;
    };

    Handle<PermaCardCollection> m_Collection;
    Handle<PermaCardSlots> m_Slots;
    ChestOffer m_SmallChest;
    ChestOffer m_BigChest;
    std::vector<std::string> m_RefundOldKeys;
};

}  // namespace brindlemar
