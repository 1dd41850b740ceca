#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class PermaCardCollection;
class PermaCardData;

/// The active slots: how many the player has, which card is on each, and the row that shows them.
class PermaCardSlots : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brought into the range that the game has.
    int SavedCount() const;
    /// Reads the slots from the save store and builds their row.
    void InitActiveUI();
    void RefreshActiveUI() const;
    /// Marks the equipped cards in the inventory.
    void RefreshHighlights() const;

    /// In slot order, without the empty slots.
    std::vector<const PermaCardData*> EquippedCards() const;
    bool IsEquipped(const PermaCardData& card) const;

    /// On the first empty slot; when there is none, the card waits for the player to choose one.
    void Equip(const PermaCardData& card);
    void EquipPendingOn(int slot);
    void CancelPending() { SetPending(nullptr); }
    void BuySlot();

private:
    void EquipOn(int slot, const PermaCardData& card);
    void Empty(int slot);
    void SetPending(const PermaCardData* card);
    bool HasSlotForSale() const;
    int NextSlotPrice() const;

    Handle<PermaCardCollection> m_Collection;
    int m_MaxActiveSlotCount = 1;
    /// Of the second slot, the third and so on.
    std::vector<int> m_ActiveSlotPrices;

    /// One entry for each slot, null where it is empty.
    std::vector<const PermaCardData*> m_ActiveCards;
    const PermaCardData* m_PendingEquipData = nullptr;
};

}  // namespace brindlemar
