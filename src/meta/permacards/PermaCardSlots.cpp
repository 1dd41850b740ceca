/*
 * Keeps the list of equipped cards in step with the save store, the preparation effects and the
 * panel. InitActiveUI must run first, since it sizes the list from the save and the other methods
 * read that list. Equip takes an empty slot or leaves the card pending until EquipPendingOn names
 * one, and both paths end in EquipOn. BuySlot raises the saved count and rebuilds the list from
 * the store.
 */
#include "meta/permacards/PermaCardSlots.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardCollection.h"
#include "ui/permacards/PanelUI_PermaCard.h"

namespace brindlemar {

void PermaCardSlots::Describe(Fields& fields) {
    fields("collection", m_Collection);
    fields("maxActiveSlotCount", m_MaxActiveSlotCount);
    fields("activeSlotPrices", m_ActiveSlotPrices);
    // A maximum of 4 slots needs at least 3 prices, which keeps the lookup in NextSlotPrice in
    // range.
    fields.Check("activeSlotPrices", m_MaxActiveSlotCount > 0 && Count(m_ActiveSlotPrices) >= m_MaxActiveSlotCount - 1,
                 "needs a price for each slot after the first");
}

int PermaCardSlots::SavedCount() const {
    // With a maximum of 4, a saved 0 becomes 1 and a saved 7 becomes 4. The clamp needs a maximum
    // of at least 1, which Describe checks.
    return std::clamp(SaveManager::Instance()->GetPermaCardSlotCount(), 1, m_MaxActiveSlotCount);
}

void PermaCardSlots::InitActiveUI() {
    const SaveManager& save = *SaveManager::Instance();
    m_ActiveCards.assign(SavedCount(), nullptr);
    for (int slot = 0; slot < Count(m_ActiveCards); ++slot) {
        const std::string key = save.GetPermaCardOnSlot(slot).value_or("");
        if (!key.empty()) m_ActiveCards[slot] = m_Collection->Find(key);
    }
    PermaCardPanel().InitActive(m_ActiveCards, HasSlotForSale() ? std::optional(NextSlotPrice()) : std::nullopt);
    RefreshActiveUI();
}

void PermaCardSlots::RefreshActiveUI() const {
    PermaCardPanel().RefreshActive(CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, NextSlotPrice()));
}

void PermaCardSlots::RefreshHighlights() const {
    const auto& cards = m_Collection->Cards();
    for (int i = 0; i < Count(cards); ++i) PermaCardPanel().SetInventoryCardHighlighted(i, IsEquipped(*cards[i]));
}

std::vector<const PermaCardData*> PermaCardSlots::EquippedCards() const {
    std::vector<const PermaCardData*> cards = m_ActiveCards;
    std::erase(cards, nullptr);
    return cards;
}

bool PermaCardSlots::IsEquipped(const PermaCardData& card) const {
    // Compares addresses, not keys, so the card must be the same object that the collection hands
    // out.
    return std::ranges::count(m_ActiveCards, &card) > 0;
}

void PermaCardSlots::Equip(const PermaCardData& card) {
    const auto empty = std::ranges::find(m_ActiveCards, nullptr);
    if (empty == m_ActiveCards.end()) return SetPending(&card);
    // A card that was waiting from an earlier call is dropped once another one finds a slot.
    CancelPending();
    EquipOn(static_cast<int>(empty - m_ActiveCards.begin()), card);
}

void PermaCardSlots::EquipPendingOn(int slot) {
    if (!m_PendingEquipData) return;
    EquipOn(slot, *m_PendingEquipData);
    CancelPending();
}

void PermaCardSlots::BuySlot() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    if (!HasSlotForSale() || !wallet.HasCurrency(GameCurrencyType::Hard, NextSlotPrice())) return;
    wallet.SpendCurrency(GameCurrencyType::Hard, NextSlotPrice(), TrackingCurrencyPlacement::Perk_Slot_Unlock);
    // The new count must be stored before InitActiveUI, which sizes the list from it. The price is
    // spent before that, because the longer list moves NextSlotPrice on to the following slot.
    SaveManager::Instance()->SetPermaCardSlotCount(Count(m_ActiveCards) + 1);
    InitActiveUI();
    // The row has just been rebuilt, so its equip buttons are set again for a card that may still
    // be waiting.
    PermaCardPanel().EnableActiveEquipButtons(m_PendingEquipData != nullptr);
}

// Moves the card rather than doubling it: any other slot that holds it is emptied first. The card
// being replaced is unapplied before the new one is applied, so equipping a card again on its own
// slot still leaves it applied once.
void PermaCardSlots::EquipOn(int slot, const PermaCardData& card) {
    for (int other = 0; other < Count(m_ActiveCards); ++other) {
        if (other != slot && m_ActiveCards[other] == &card) Empty(other);
    }
    if (const PermaCardData* previous = m_ActiveCards.at(slot)) previous->UnapplyOnPrepa();
    m_ActiveCards[slot] = &card;
    card.ApplyOnPrepa();
    SaveManager::Instance()->SetPermaCardOnSlot(slot, card.m_Key);
    SaveManager::Instance()->ForceSave();
    PermaCardPanel().SetActiveCard(card, slot);
    RefreshHighlights();
}

void PermaCardSlots::Empty(int slot) {
    // The slot must hold a card, since the old pointer is used without a test.
    std::exchange(m_ActiveCards[slot], nullptr)->UnapplyOnPrepa();
    SaveManager::Instance()->SetPermaCardOnSlot(slot, "");
    PermaCardPanel().ClearActiveCard(slot);
}

void PermaCardSlots::SetPending(const PermaCardData* card) {
    m_PendingEquipData = card;
    PermaCardPanel().EnableActiveEquipButtons(card != nullptr);
}

bool PermaCardSlots::HasSlotForSale() const {
    return Count(m_ActiveCards) < m_MaxActiveSlotCount;
}

int PermaCardSlots::NextSlotPrice() const {
    // The list length less one is the index of the next price: with 1 slot owned it reads entry 0,
    // the price of the second slot. With nothing left to sell the price is 0.
    return HasSlotForSale() ? m_ActiveSlotPrices[m_ActiveCards.size() - 1] : 0;
}

}  // namespace brindlemar
