/*
 * Shows an InvokeOffer as either a price or a lock text, plus a badge. SetOffer applies a whole
 * offer through the smaller setters; the currency icon is set apart from it and survives each new
 * offer.
 */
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
    // Having a lockText is what locks the button. The string made by value_or is a temporary that
    // lives until the call returns, long enough for the string_view that SetLocked takes.
    SetLocked(offer.lockText.has_value(), offer.lockText.value_or(""));
    // A lock outweighs isAllowed: with isAllowed true and a lockText present, the button still
    // cannot be tapped.
    SetInteractable(offer.isAllowed && !offer.lockText);
    SetPrice(offer.price);
    EnableNotif(offer.hasNotif);
}

void InvokeButton::SetLocked(bool locked, std::string_view text) {
    m_PriceContainer->SetActive(!locked);
    m_LockedContainer->SetActive(locked);
    if (locked) m_LockedText->SetText(text);
}

void InvokeButton::SetInteractable(bool interactable) {
    m_Button->SetInteractable(interactable);
}

void InvokeButton::SetPrice(std::string_view price) {
    m_CurrencyPrice->SetText(price);
}

void InvokeButton::EnableNotif(bool enabled) {
    m_NotifContainer->SetActive(enabled);
}

void InvokeButton::SetCurrencyIcon(Sprite icon) {
    m_CurrencyIcon->SetSprite(icon);
}

}  // namespace brindlemar
