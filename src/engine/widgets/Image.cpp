/*
 * Draws a sprite, or a plain rectangle, within the widget's area. Describe reads the authored
 * fields into one SpriteStyle, the setters change that same style, and Draw adjusts a copy of it,
 * so shortening a bar for one drawing never alters what Fill returns. FittedArea settles the
 * proportions before the painter gets the sprite.
 */
#include "engine/widgets/Image.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Control.h"

namespace brindlemar {
namespace {

/// The share of an area's length that the two ends of a sliced bar take; zero for anything that is not such a bar.
float ShareOfEnds(const SliceInsets& slice, const SpriteStyle& style, Vec2 size) {
    // Insets of 10 and 10 at a detail scale of 2 on an area 200 wide give a share of 0.2 for a
    // horizontal fill.
    const Vec2 shares = Vec2(slice.left + slice.right, slice.top + slice.bottom) * style.detailScale / size;
    switch (style.fillDirection) {
        case FillDirection::Right:
        case FillDirection::Left: return shares.x;
        case FillDirection::Up:
        case FillDirection::Down: return shares.y;
        default: return 0;
    }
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
    fields("wash", m_Style.paint.wash);
    fields("additive", m_Style.paint.additive);
    fields("keepsHue", m_Style.paint.keepsHue);
    fields("takesPointer", m_TakesPointer);
    m_Style.paint.tint = color.value_or(Color{});
    // Contain and Cover also draw stretched, because FittedArea already gives them a rectangle
    // with the sprite's proportions.
    m_Style.fit = m_Fit == ImageFit::Tile ? SpriteFit::Tile : SpriteFit::Stretch;
    m_IsPlainColor = color && !m_Sprite;
}

void Image::Draw(Painter& painter) {
    if (!m_Sprite) {
        if (m_IsPlainColor) painter.DrawRectangle(FilledPart(Area(), m_Style), GetColor());
        return;
    }
    if (m_Fit == ImageFit::Cover) painter.Clip(Area());

    Bounds area = FittedArea();
    SpriteStyle style = m_Style;
    if (const float ends = ShareOfEnds(m_Sprite.Slice(), style, area.Size()); ends > 0 && style.fill > 0) {
        // A bar is shortened rather than cut, so that it keeps both its round ends.
        style.fill = std::max(style.fill, ends);
        area = FilledPart(area, style);
        // The area is already shortened, so a fill left below 1 would be applied a second time.
        style.fill = 1;
    }
    painter.DrawSprite(m_Sprite, area, style);
}

Bounds Image::FittedArea() const {
    const Bounds area = Area();
    if (m_Fit != ImageFit::Contain && m_Fit != ImageFit::Cover) return area;
    // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4: Contain draws it 200 by 100,
    // Cover 400 by 200.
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
    // A NaN, such as the result of 0 / 0, counts as empty.
    m_Style.fill = std::isnan(fill) ? 0 : Clamp01(fill);
}

}  // namespace brindlemar
