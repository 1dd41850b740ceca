/*
 * Shows what the piece in hand would sell for and reacts when it hovers over the zone.
 */
#include "run/board/SellingZone.h"

#include "engine/content/Fields.h"
#include "engine/render/Painted.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/wallet/CurrencyManager.h"

namespace brindlemar {

void SellingZone::Describe(Fields& fields) {
    fields("sellingZoneRenderer", m_SellingZoneRenderer);
    fields("sellingZoneActiveColor", m_SellingZoneActiveColor);
    fields("sellingZoneInactiveColor", m_SellingZoneInactiveColor);
    fields("activeScale", m_ActiveScale);
    fields("sellingCurrencyIcon", m_SellingCurrencyIcon);
    fields("sellingPriceText", m_SellingPriceText);
}

void SellingZone::OnStart() {
    // The icon is set once at start, for the currency earned within a level.
    m_SellingCurrencyIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::InLevel));
}

void SellingZone::SetPrice(std::string_view text) {
    // The text is shown as given, so the caller formats the price.
    m_SellingPriceText->SetText(text);
}

void SellingZone::SetHovered(bool isHovered) {
    m_SellingZoneRenderer->SetColor(isHovered ? m_SellingZoneActiveColor : m_SellingZoneInactiveColor);
    // The scale is set outright, not multiplied, so repeated calls do not add up: an active scale
    // of 1.2 stays 1.2, and leaving restores 1.
    Object().SetLocalScale(isHovered ? m_ActiveScale : 1);
}

}  // namespace brindlemar
