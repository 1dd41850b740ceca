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

    void Show(bool isShown, int price);
    /// Whether the pointer is over it.
    void SetHovered(bool isHovered);

private:
    Handle<Painted> m_Renderer;
    Color m_ActiveColor;
    Color m_InactiveColor;
    float m_ActiveScale = 1;
    Handle<Image> m_CurrencyIcon;
    Handle<Label> m_PriceText;
};

}  // namespace brindlemar
