/*
 * Drives a slot that can hold a working card or stand locked with a price. The lock and the equip
 * mark are separate objects, switched independently of each other and of the card kept by the base
 * class. Both buttons play the tap sound and hand the decision to PermaCardManager, so no
 * equipping or buying rule lives here.
 */
#include "ui/permacards/PermaCardActiveSlotUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "run/GameManager.h"

namespace brindlemar {

void PermaCardActiveSlotUI::Describe(Fields& fields) {
    PermaCardSlotUI::Describe(fields);
    fields("equipContainer", m_EquipContainer);
    fields("lockContainer", m_LockContainer);
    fields("buyButton", m_BuyButton);
    fields("priceText", m_PriceText);
    fields.Handler("OnEquipButton", this, &PermaCardActiveSlotUI::OnEquipButton);
    fields.Handler("OnBuyButton", this, &PermaCardActiveSlotUI::OnBuyButton);
}

void PermaCardActiveSlotUI::EnableLockContainer(bool enabled) {
    m_LockContainer->SetActive(enabled);
}

void PermaCardActiveSlotUI::SetPrice(int price) {
    m_Price = price;
    m_PriceText->SetText(std::to_string(price));
}

// Rewrites the label from the stored m_Price, so SetPrice has to run first. After SetPrice(500)
// the label reads plain "500"; this call then passes "500" and the flag through GameManager, which
// returns the text to show.
void PermaCardActiveSlotUI::RefreshBuyable(bool isBuyable) {
    m_BuyButton->SetInteractable(isBuyable);
    m_PriceText->SetText(GameManager::Instance()->PriceText(std::to_string(m_Price), isBuyable));
}

void PermaCardActiveSlotUI::EnableEquipContainer(bool enabled) {
    m_EquipContainer->SetActive(enabled);
}

void PermaCardActiveSlotUI::OnEquipButton() {
    PlayUITap();
    PermaCardManager::Instance()->OnActiveEquipButton(m_Index);
}

// Unlike equipping, buying sends no index: the manager has to know which slot is for sale.
void PermaCardActiveSlotUI::OnBuyButton() {
    PlayUITap();
    PermaCardManager::Instance()->OnActiveSlotUnlock();
}

}  // namespace brindlemar
