/*
 * Fills the shop tab by spawning daily offers and the ladder from templates, then passes later
 * calls on to what it spawned. Offers are kept by index, so a caller can fetch one again or clear
 * the whole set. The ladder is spawned with its first slot, and the calls that highlight, enable
 * or locate its parts go through that one instance, so a slot has to be registered before them.
 */
#include "ui/shop/PanelUI_Shop.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/shop/DailyOffer_UI.h"
#include "ui/shop/EvolutiveHC_UI.h"

namespace brindlemar {

void PanelUI_Shop::Describe(Fields& fields) {
    fields("remTimeText", m_RemTimeText);
    fields.Required("dailyOfferContainers", m_DailyOfferContainers);
    fields("dailyOfferUIPrefab", m_DailyOfferUIPrefab);
    fields("dailyOfferCountPerLine", m_DailyOfferCountPerLine);
    // The count is the divisor in RegisterDailyOffer, where zero would be undefined behaviour.
    fields.Check("dailyOfferCountPerLine", m_DailyOfferCountPerLine > 0, "must be above zero");
    fields.Required("dailyOfferLines", m_DailyOfferLines);
    fields("evolutiveHCContainer", m_EvolutiveHCContainer);
    fields("evolutiveHCUIPrefab", m_EvolutiveHCUIPrefab);
}

void PanelUI_Shop::SetRemTimeText(std::string_view text) {
    m_RemTimeText->SetText(text);
}

void PanelUI_Shop::EnableDailyOffers(bool enabled) {
    for (const auto& container : m_DailyOfferContainers) container->SetActive(enabled);
}

void PanelUI_Shop::ClearDailyOffers() {
    // The objects go first, while the map still holds the handles that lead to them.
    for (const auto& [index, entry] : m_DailyOfferUIs) entry->Object().Destroy();
    m_DailyOfferUIs.clear();
}

void PanelUI_Shop::RegisterDailyOffer(int index, const DailyOfferData& offer) {
    DailyOffer_UI* entry = m_DailyOfferUIPrefab.Spawn(m_DailyOfferLines.at(index / m_DailyOfferCountPerLine));
    entry->Init(index, offer);
    m_DailyOfferUIs[index] = entry;
}

DailyOffer_UI& PanelUI_Shop::GetDailyOfferUI(int index) const {
    return *m_DailyOfferUIs.at(index);
}

void PanelUI_Shop::RegisterEvolutiveHCSlot(int amount) {
    if (!m_EvolutiveHCUI) m_EvolutiveHCUI = m_EvolutiveHCUIPrefab.Spawn(m_EvolutiveHCContainer);
    m_EvolutiveHCUI->RegisterSlot(amount);
}

void PanelUI_Shop::EnableEvolutiveHCRV(bool enabled) {
    m_EvolutiveHCUI->EnableRV(enabled);
}

void PanelUI_Shop::SetEvolutiveHCBuyable(bool buyable) {
    m_EvolutiveHCUI->SetBuyable(buyable);
}

void PanelUI_Shop::SetHighlightedEvolutiveHC(int index) {
    m_EvolutiveHCUI->SetHighlightedIndex(index);
}

Vec3 PanelUI_Shop::GetEvolutiveHCSlotPos(int index) const {
    return m_EvolutiveHCUI->GetEvolutiveHCSlotPos(index);
}

void PanelUI_Shop::EnableEvolutiveHCNotif(int index, bool enabled) {
    m_EvolutiveHCUI->EnableEvolutiveHCNotif(index, enabled);
}

}  // namespace brindlemar
