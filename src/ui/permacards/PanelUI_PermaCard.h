#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Button;
class Image;
class Label;
class PermaCardActiveSlotUI;
class PermaCardData;
class PermaCardSlotUI;
class PermaCardUI;

/// The main menu's tab of permanent cards: the active slots, the inventory by rarity, and the two chests.
class PanelUI_PermaCard : public PanelUI {
public:
    void Describe(Fields& fields) override;

    /// One slot for each entry, empty where it is null, and a locked one after them when there is a price.
    void InitActive(const std::vector<const PermaCardData*>& cards, std::optional<int> nextSlotPrice);
    void RefreshActive(bool isNextSlotBuyable);
    void EnableActiveEquipButtons(bool enabled);
    void SetActiveCard(const PermaCardData& card, int index);
    void ClearActiveCard(int index);

    /// Slots are numbered in the order they are registered, over all sections.
    void RegisterInventorySlot(int section);
    /// A card that is still locked leaves its slot empty.
    void SetInventoryCard(int index, const PermaCardData& card);
    void SetInventoryCardHighlighted(int index, bool isHighlighted);
    void RefreshInventory();
    void RefreshInventoryCard(int index);

    void RefreshSmallChestButton(bool isInteractable, std::string_view price);
    void RefreshBigChestButton(bool isInteractable, std::string_view price);

private:
    void OnWake() override;
    void OnSmallChestButton();
    void OnBigChestButton();

    Handle<SceneObject> m_ActiveContainer;
    Template<PermaCardActiveSlotUI> m_ActiveSlotPrefab;
    /// A grid for each section.
    std::vector<Handle<SceneObject>> m_Containers;
    Template<PermaCardUI> m_CardPrefab;
    Template<PermaCardSlotUI> m_InventorySlotPrefab;
    Handle<Button> m_SmallChestButton;
    Handle<Image> m_SmallCurrencyIcon;
    Handle<Label> m_SmallPriceText;
    Handle<Button> m_BigChestButton;
    Handle<Image> m_BigCurrencyIcon;
    Handle<Label> m_BigPriceText;

    std::vector<Handle<PermaCardActiveSlotUI>> m_ActiveSlotUIs;
    Handle<PermaCardActiveSlotUI> m_LockedSlotUI;
    std::vector<Handle<PermaCardSlotUI>> m_InventorySlotUIs;
};

/// The one in the main menu.
PanelUI_PermaCard& PermaCardPanel();

}  // namespace brindlemar
