/*
 * Declares a shop card and the price tag that tells it what to show. The card is filled once by
 * `Init` and then switched between bought and for sale. Of what it is given it stores only the
 * index; the offer and the tag are read during the call and not kept.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class DailyOfferData;
class Image;
class Label;

/// One offer on a shelf of the shop.
class DailyOffer_UI : public Component {
public:
    // The flags have no defaults, so whoever builds a tag must set each of them. `isBuyable`
    // counts for a free offer too, since it decides whether the button can be tapped.
    struct PriceTag {
        bool isFree;
        std::string price;
        bool isBuyable;
        bool isPromo;
        // This and `oldPrice` are read only for a promo that is not free.
        std::string promoText;
        std::string oldPrice;
    };

    void Describe(Fields& fields) override;

    void Init(int index, const DailyOfferData& offer);
    /// Hides the price either way.
    void SetValidated(bool bought);
    void RefreshPrice(const PriceTag& tag);
    void EnableNotif(bool enabled);

private:
    void OnButtonTap();

    Handle<Button> m_Button;
    Handle<Label> m_AmountText;
    Handle<SceneObject> m_ContentContainer;
    Handle<Label> m_DescText;
    Handle<SceneObject> m_ValidatedContainer;
    Handle<Image> m_BackImage;
    Handle<SceneObject> m_NotifContainer;
    Handle<SceneObject> m_PromoContainer;
    Handle<Label> m_PromoText;
    Handle<SceneObject> m_PriceContainer;
    Handle<Image> m_PriceBackImage;
    Color m_PriceBackBuyableColor;
    Color m_PriceBackNonBuyableColor;
    Handle<Image> m_CurrencyPriceIcon;
    Handle<Label> m_CurrencyPriceText;
    Handle<SceneObject> m_FreeContainer;
    Handle<SceneObject> m_OldPriceContainer;
    Handle<Label> m_OldPriceText;

    // Goes to `ShopManager` with each tap, and is 0 until `Init` sets it.
    int m_Index = 0;
};

}  // namespace brindlemar
