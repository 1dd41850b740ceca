#include "run/board/SellingZone.h"

#include "engine/content/Fields.h"
#include "engine/render/Painted.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"

namespace brindlemar {

void SellingZone::Describe(Fields& fields) {
    fields("renderer", m_Renderer);
    fields("activeColor", m_ActiveColor);
    fields("inactiveColor", m_InactiveColor);
    fields("activeScale", m_ActiveScale);
    fields("currencyIcon", m_CurrencyIcon);
    fields("priceText", m_PriceText);
}

void SellingZone::OnStart() {
    m_CurrencyIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::InLevel));
}

void SellingZone::Show(bool isShown, int price) {
    m_PriceText->SetText(CurrencyStr::Format(price));
    if (!isShown) SetHovered(false);
    Object().SetActive(isShown);
}

void SellingZone::SetHovered(bool isHovered) {
    m_Renderer->SetColor(isHovered ? m_ActiveColor : m_InactiveColor);
    Object().SetLocalScale(isHovered ? m_ActiveScale : 1);
}

}  // namespace brindlemar
