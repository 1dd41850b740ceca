/*
 * Spreads an UpgradeOffer over the widgets of a button and turns the tap handler into the
 * onButtonTap event. SetOffer goes through the smaller setters, which can also be called one by
 * one. The price icon is not part of an offer, so a new offer leaves it as it is.
 */
#include "ui/upgrades/UpgradeButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void UpgradeButton::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("face", m_Face);
    fields("priceBar", m_PriceBar);
    fields("text", m_Text);
    fields("priceIcon", m_PriceIcon);
    fields("priceText", m_PriceText);
    fields("rvContainer", m_RVContainer);
    fields.Required("buyableFace", m_BuyableFace);
    fields.Required("rvFace", m_RVFace);
    fields.Handler("OnButton", this, &UpgradeButton::OnButton);
}

void UpgradeButton::SetOffer(const UpgradeOffer& offer) {
    SetText(offer.text, offer.showsPriceBar);
    SetInteractable(offer.isInteractable, offer.isByRV);
    SetPrice(offer.price);
}

void UpgradeButton::SetText(std::string_view text, bool showPriceBar) {
    m_Text->SetText(text);
    m_PriceBar->SetActive(showPriceBar);
}

void UpgradeButton::SetPriceIcon(Sprite icon) {
    m_PriceIcon->SetSprite(icon);
}

void UpgradeButton::SetPrice(std::string_view price) {
    m_PriceText->SetText(price);
}

void UpgradeButton::SetInteractable(bool interactable, bool byRV) {
    m_Button->SetInteractable(interactable);
    // The face changes only while the button can be tapped; a disabled button keeps the last one
    // it had. With interactable false and byRV true, the face stays and the RV container is
    // hidden.
    if (interactable) m_Face->SetSprite(byRV ? m_RVFace : m_BuyableFace);
    m_RVContainer->SetActive(interactable && byRV);
}

}  // namespace brindlemar
