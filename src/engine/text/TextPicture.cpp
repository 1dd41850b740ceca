#include "engine/text/TextPicture.h"

#include "engine/render/Painter.h"

namespace brindlemar {

void TextPicture::Draw(Painter& painter, GlyphCache& glyphs, Color color, Color outlineColor) {
    if (color.a <= 0 || !painter.IsVisible({m_Layout.extent.min - m_Layout.size, m_Layout.extent.max + m_Layout.size})) {
        return;
    }

    Atlas& atlas = painter.GetAtlas();
    const int glyphSize = GlyphCache::SizeFor(m_Layout.size * painter.PixelsPerUnit());
    if (glyphSize != m_GlyphSize || atlas.Generation() != m_AtlasGeneration) {
        m_GlyphSize = glyphSize;
        m_AtlasGeneration = atlas.Generation();
        m_Letters = MakeQuads(atlas, glyphs, 0);
        if (m_Outline > 0) m_Outlines = MakeQuads(atlas, glyphs, m_Outline);
    }

    // The dark layers lie on each other and under the letters, so they fade faster or the text would turn muddy.
    outlineColor.a *= color.a * color.a * painter.GetState().opacity;
    const Vec2 drop(0, m_Drop * m_Layout.size);
    for (const Quad& quad : m_Outlines) {
        painter.DrawRegion(quad.region, {quad.area.min - drop, quad.area.max - drop}, outlineColor);
        painter.DrawRegion(quad.region, quad.area, outlineColor);
    }
    for (const Quad& quad : m_Letters) {
        painter.DrawRegion(quad.region, quad.area, quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color);
    }
}

std::vector<TextPicture::Quad> TextPicture::MakeQuads(Atlas& atlas, GlyphCache& glyphs, float outline) const {
    std::vector<Quad> quads;
    for (const PlacedGlyph& glyph : m_Layout.glyphs) {
        const auto& [region, area] = glyphs.Get(atlas, *glyph.font, glyph.id, m_GlyphSize, outline);
        if (area.IsEmpty()) continue;
        quads.push_back(
            {region, {glyph.pen + area.min * m_Layout.size, glyph.pen + area.max * m_Layout.size}, glyph.color});
    }
    return quads;
}

}  // namespace brindlemar
