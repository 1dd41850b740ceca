#include "engine/widgets/Image.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Control.h"

namespace brindlemar {
namespace {

bool IsSlicedAlong(const SliceInsets& slice, FillDirection direction) {
    using enum FillDirection;
    if (direction == Right || direction == Left) return slice.left + slice.right > 0;
    return (direction == Up || direction == Down) && slice.top + slice.bottom > 0;
}

}  // namespace

void Image::Describe(Fields& fields) {
    std::optional<Color> color;
    fields.Optional("sprite", m_Sprite);
    fields("color", color);
    fields("fit", m_Fit);
    fields("borderScale", m_Style.detailScale);
    fields("fill", m_Style.fill);
    fields("fillDirection", m_Style.fillDirection);
    fields("flipX", m_Style.flipX);
    fields("flipY", m_Style.flipY);
    fields("glow", m_Style.paint.glow);
    fields("additive", m_Style.paint.additive);
    fields("takesPointer", m_TakesPointer);
    m_Style.paint.tint = color.value_or(Color{});
    m_Style.fit = m_Fit == ImageFit::Tile ? SpriteFit::Tile : SpriteFit::Stretch;
    m_IsPlainColor = color && !m_Sprite;
}

void Image::Draw(Painter& painter) {
    if (!m_Sprite) {
        if (m_IsPlainColor) painter.DrawRectangle(FilledPart(Area(), m_Style), GetColor());
        return;
    }
    if (m_Fit == ImageFit::Cover) painter.Clip(Area());
    if (m_Style.fill < 1 && IsSlicedAlong(m_Sprite.Slice(), m_Style.fillDirection)) {
        // A bar is shortened rather than cut, so that it keeps both its round ends.
        SpriteStyle whole = m_Style;
        whole.fill = 1;
        painter.DrawSprite(m_Sprite, FilledPart(FittedArea(), m_Style), whole);
    } else {
        painter.DrawSprite(m_Sprite, FittedArea(), m_Style);
    }
}

Bounds Image::FittedArea() const {
    const Bounds area = Area();
    if (m_Fit != ImageFit::Contain && m_Fit != ImageFit::Cover) return area;
    const Vec2 ratios = area.Size() / m_Sprite.Size();
    const float scale = m_Fit == ImageFit::Contain ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    return Bounds::Around(area.Center(), m_Sprite.Size() * scale);
}

Vec2 Image::Measure(float) {
    return m_Sprite.Size();
}

bool Image::TakesPointer() const {
    return m_TakesPointer ? *m_TakesPointer : Object().Get<Control>() != nullptr;
}

void Image::SetSprite(const Sprite& sprite) {
    if (std::exchange(m_Sprite, sprite) != sprite) ContentChanged();
}

void Image::SetFill(float fill) {
    m_Style.fill = std::isnan(fill) ? 0 : Clamp01(fill);
}

}  // namespace brindlemar
