/*
 * Shows one offer of the shop and reports taps on it to `ShopManager` by index. `Init` fills in
 * what stays the same for the offer. After that, `SetValidated` and `RefreshPrice` both write the
 * button's state and the price blocks, so the later call wins: for an offer still on sale,
 * `RefreshPrice` has to come last.
 */
#include "ui/shop/DailyOffer_UI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/offers/DailyOfferData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/shop/ShopManager.h"
#include "run/GameManager.h"
#include "ui/shop/DailyOfferContent_UI.h"

namespace brindlemar {

void DailyOffer_UI::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("amountText", m_AmountText);
    fields("contentContainer", m_ContentContainer);
    fields("descText", m_DescText);
    fields("validatedContainer", m_ValidatedContainer);
    fields("backImage", m_BackImage);
    fields("notifContainer", m_NotifContainer);
    fields("promoContainer", m_PromoContainer);
    fields("promoText", m_PromoText);
    fields("priceContainer", m_PriceContainer);
    fields("priceBackImage", m_PriceBackImage);
    fields("priceBackBuyableColor", m_PriceBackBuyableColor);
    fields("priceBackNonBuyableColor", m_PriceBackNonBuyableColor);
    fields("currencyPriceIcon", m_CurrencyPriceIcon);
    fields("currencyPriceText", m_CurrencyPriceText);
    fields("freeContainer", m_FreeContainer);
    fields("oldPriceContainer", m_OldPriceContainer);
    fields("oldPriceText", m_OldPriceText);
    fields.Handler("OnButtonTap", this, &DailyOffer_UI::OnButtonTap);
}

// Call it once per card: each call spawns another content object into the container and removes
// none.
void DailyOffer_UI::Init(int index, const DailyOfferData& offer) {
    m_Index = index;
    m_AmountText->SetText(std::to_string(offer.m_RewardAmount));
    m_DescText->SetText(offer.GetLocalizedDescription());
    m_CurrencyPriceIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Hard));
    m_BackImage->SetColor(offer.m_BackColor);
    offer.m_ContentUIPrefab.Spawn(m_ContentContainer)
        ->Init(offer.m_Icon, offer.m_IconScaleFactor, offer.GetContentSubIcon());
}

// With false the button becomes tappable whatever the offer costs, until `RefreshPrice` sets it by
// what the tag says.
void DailyOffer_UI::SetValidated(bool bought) {
    m_Button->SetInteractable(!bought);
    m_ValidatedContainer->SetActive(bought);
    for (const auto& block : {m_FreeContainer, m_PriceContainer, m_PromoContainer}) block->SetActive(false);
}

// Shows one of three looks: the free block alone, the price block alone, or the price block with
// the promo block and the old price.
void DailyOffer_UI::RefreshPrice(const PriceTag& tag) {
    m_Button->SetInteractable(tag.isBuyable);
    m_FreeContainer->SetActive(tag.isFree);
    m_PriceContainer->SetActive(!tag.isFree);
    // Free outranks promo, so a tag with both set shows no promo.
    m_PromoContainer->SetActive(!tag.isFree && tag.isPromo);
    // The price block is hidden by now, so its colour and texts can keep their old values. A free
    // tag needs no price or promo texts.
    if (tag.isFree) return;

    m_PriceBackImage->SetColor(tag.isBuyable ? m_PriceBackBuyableColor : m_PriceBackNonBuyableColor);
    m_CurrencyPriceText->SetText(GameManager::Instance()->PriceText(tag.price, tag.isBuyable));
    m_OldPriceContainer->SetActive(tag.isPromo);
    // The promo texts may be left over from an earlier tag, but both of their containers have just
    // been switched off.
    if (!tag.isPromo) return;
    m_PromoText->SetText(tag.promoText);
    m_OldPriceText->SetText(tag.oldPrice);
}

void DailyOffer_UI::EnableNotif(bool enabled) {
    m_NotifContainer->SetActive(enabled);
}

// Nothing on the card changes here; `ShopManager` gets the index and the card waits for its next
// refresh.
void DailyOffer_UI::OnButtonTap() {
    PlayUITap();
    ShopManager::Instance()->OnDailyOfferTap(m_Index);
}

}  // namespace brindlemar
