#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class Painted;

/// Appears under the board during a drag, and names the price that dropping the piece on it pays.
class SellingZone : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnActivate() override { SetHovered(false); }

    void SetPrice(std::string_view text);
    /// Whether the pointer is over it.
    void SetHovered(bool isHovered);

private:
    Handle<Painted> m_SellingZoneRenderer;
    Color m_SellingZoneActiveColor;
    Color m_SellingZoneInactiveColor;
    float m_ActiveScale = 1;
    Handle<Image> m_SellingCurrencyIcon;
    Handle<Label> m_SellingPriceText;
};

}  // namespace brindlemar
