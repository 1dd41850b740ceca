/*
 * Builds and updates the permanent card page on the orders of its callers. Active slots are
 * rebuilt as a set by InitActive, while inventory slots are registered one at a time and then
 * filled by index. Later calls address slots by those indexes, so slots must exist before cards
 * are set, highlighted or cleared. Chest presses go to PermaCardManager, and chest prices come
 * back as finished text.
 */
#include "ui/permacards/PanelUI_PermaCard.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/permacards/PermaCardActiveSlotUI.h"
#include "ui/permacards/PermaCardUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

// Looks the page up through the menu on each call, so the menu's instance must exist by then.
PanelUI_PermaCard& PermaCardPanel() {
    return *PreparationView::Instance()->m_PermaCardPanel;
}

void PanelUI_PermaCard::Describe(Fields& fields) {
    fields("activeContainer", m_ActiveContainer);
    fields("activeSlotPrefab", m_ActiveSlotPrefab);
    fields("containers", m_Containers);
    fields("cardPrefab", m_CardPrefab);
    fields("inventorySlotPrefab", m_InventorySlotPrefab);
    fields("smallChestButton", m_SmallChestButton);
    fields("smallCurrencyIcon", m_SmallCurrencyIcon);
    fields("smallPriceText", m_SmallPriceText);
    fields("bigChestButton", m_BigChestButton);
    fields("bigCurrencyIcon", m_BigCurrencyIcon);
    fields("bigPriceText", m_BigPriceText);
    fields.Handler("OnSmallChestButton", this, &PanelUI_PermaCard::OnSmallChestButton);
    fields.Handler("OnBigChestButton", this, &PanelUI_PermaCard::OnBigChestButton);
}

void PanelUI_PermaCard::OnWake() {
    const Sprite icon = CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Hard);
    m_SmallCurrencyIcon->SetSprite(icon);
    m_BigCurrencyIcon->SetSprite(icon);
}

void PanelUI_PermaCard::InitActive(const std::vector<const PermaCardData*>& cards, std::optional<int> nextSlotPrice) {
    // Old slots go first, so the call can be repeated. Leftovers would shift the new slots away
    // from the indexes that SetActiveCard and ClearActiveCard use.
    ClearEntries(m_ActiveSlotUIs);
    ClearEntry(m_LockedSlotUI);
    for (int i = 0; i < Count(cards); ++i) {
        PermaCardActiveSlotUI& slot = *m_ActiveSlotUIs.emplace_back(m_ActiveSlotPrefab.Spawn(m_ActiveContainer));
        slot.Init(i);
        // For cards {A, null, B} slots 0, 1 and 2 are made and slot 1 stays empty, keeping B at
        // index 2.
        if (cards[i]) slot.SetData(m_CardPrefab, *cards[i]);
    }
    // Tests for the presence of a price, not its value: a price of 0 still adds the locked slot.
    if (!nextSlotPrice) return;
    // Held apart from m_ActiveSlotUIs, so the loops over active slots skip it and no card index
    // can reach it.
    m_LockedSlotUI = m_ActiveSlotPrefab.Spawn(m_ActiveContainer);
    m_LockedSlotUI->EnableLockContainer(true);
    m_LockedSlotUI->SetPrice(*nextSlotPrice);
}

void PanelUI_PermaCard::RefreshActive(bool isNextSlotBuyable) {
    for (const auto& slot : m_ActiveSlotUIs) slot->RefreshData();
    if (m_LockedSlotUI) m_LockedSlotUI->RefreshBuyable(isNextSlotBuyable);
}

void PanelUI_PermaCard::EnableActiveEquipButtons(bool enabled) {
    for (const auto& slot : m_ActiveSlotUIs) slot->EnableEquipContainer(enabled);
}

void PanelUI_PermaCard::SetActiveCard(const PermaCardData& card, int index) {
    // An index outside the active slots makes at() throw. The pulse marks a card placed now;
    // InitActive fills its slots without it.
    m_ActiveSlotUIs.at(index)->SetData(m_CardPrefab, card).PlayPulse();
}

void PanelUI_PermaCard::ClearActiveCard(int index) {
    m_ActiveSlotUIs.at(index)->ClearData();
}

void PanelUI_PermaCard::RegisterInventorySlot(int section) {
    // Registering sections 0, 0, 1 gives indexes 0, 1 and 2, the last in the second grid. A
    // section without a container throws before the list grows.
    m_InventorySlotUIs.emplace_back(m_InventorySlotPrefab.Spawn(m_Containers.at(section)));
}

void PanelUI_PermaCard::SetInventoryCard(int index, const PermaCardData& card) {
    // For a locked card nothing happens at all: the index is not checked and the slot is not
    // cleared.
    if (card.IsUnlocked()) m_InventorySlotUIs.at(index)->SetData(m_CardPrefab, card);
}

void PanelUI_PermaCard::SetInventoryCardHighlighted(int index, bool isHighlighted) {
    m_InventorySlotUIs.at(index)->SetCardHighlighted(isHighlighted);
}

void PanelUI_PermaCard::RefreshInventory() {
    // Visits the slots that hold no card as well.
    for (int index = 0; index < Count(m_InventorySlotUIs); ++index) RefreshInventoryCard(index);
}

void PanelUI_PermaCard::RefreshInventoryCard(int index) {
    m_InventorySlotUIs.at(index)->RefreshData();
}

void PanelUI_PermaCard::RefreshSmallChestButton(bool isInteractable, std::string_view price) {
    m_SmallChestButton->SetInteractable(isInteractable);
    m_SmallPriceText->SetText(price);
}

void PanelUI_PermaCard::RefreshBigChestButton(bool isInteractable, std::string_view price) {
    m_BigChestButton->SetInteractable(isInteractable);
    m_BigPriceText->SetText(price);
}

void PanelUI_PermaCard::OnSmallChestButton() {
    PlayUITap();
    // No price or balance is checked here; the manager receives each press.
    PermaCardManager::Instance()->OnSmallChestButton();
}

void PanelUI_PermaCard::OnBigChestButton() {
    PlayUITap();
    PermaCardManager::Instance()->OnBigChestButton();
}

}  // namespace brindlemar
