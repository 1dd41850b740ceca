/*
 * Draws a sprite around the object's origin, turning its size, tile count and flips into a style
 * and a transform for the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace brindlemar {

void SpriteRenderer::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("sprite", m_Sprite);
    fields("size", m_Size);
    fields("tiles", m_Tiles);
    fields.Check("tiles", m_Tiles >= 1, "must be 1 or more");
    fields("flipX", m_FlipX);
    fields("flipY", m_FlipY);
    fields("offset", m_Offset);
}

void SpriteRenderer::Draw(Painter& painter) {
    const float artPixel = painter.GetState().artPixel;
    const Vec2 size = LocalSize(artPixel);
    SpriteStyle style{.paint = GetPaint(), .offset = m_Offset};
    if (m_Tiles > 1 && m_Sprite) {
        style.fit = SpriteFit::Tile;
        // One tile's width over the art's own: a tile 1.28 wide from 64 pixels of 0.01 gives 2. An
        // absent sprite would divide by zero.
        style.detailScale = size.x / m_Tiles / (m_Sprite.Size().x * artPixel);
    }
    // Flips about the pivot, whereas the style's flips would mirror the picture within its
    // rectangle.
    if (m_FlipX || m_FlipY) painter.Nest(Affine::From({}, {}, {m_FlipX ? -1 : 1, m_FlipY ? -1 : 1, 1}));
    painter.DrawSprite(m_Sprite, m_Sprite.AroundPivot(size), style);
}

Vec2 SpriteRenderer::WorldSize() const {
    const Affine toWorld = Object().ToWorld();
    // Measured along the object's own axes, so turning or mirroring it changes nothing.
    return LocalSize(1 / kPixelsPerUnit) * Vec2(glm::length(toWorld.Vector(kRight)), glm::length(toWorld.Vector(kUp)));
}

Vec2 SpriteRenderer::LocalSize(float artPixel) const {
    return m_Size.value_or(m_Sprite.Size() * artPixel) * Vec2(m_Tiles, 1);
}

}  // namespace brindlemar
