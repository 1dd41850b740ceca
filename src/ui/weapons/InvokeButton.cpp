#include "ui/weapons/InvokeButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void InvokeButton::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("lockedContainer", m_LockedContainer);
    fields("lockedText", m_LockedText);
    fields("priceContainer", m_PriceContainer);
    fields("currencyIcon", m_CurrencyIcon);
    fields("currencyPrice", m_CurrencyPrice);
    fields("notifContainer", m_NotifContainer);
}

void InvokeButton::SetOffer(const InvokeOffer& offer) {
    const bool isLocked = offer.lockText.has_value();
    m_PriceContainer->SetActive(!isLocked);
    m_LockedContainer->SetActive(isLocked);
    if (isLocked) m_LockedText->SetText(*offer.lockText);
    m_Button->SetInteractable(offer.isAllowed && !isLocked);
    m_CurrencyPrice->SetText(offer.price);
    m_NotifContainer->SetActive(offer.hasNotif);
}

void InvokeButton::SetCurrencyIcon(Sprite icon) {
    m_CurrencyIcon->SetSprite(icon);
}

}  // namespace brindlemar
