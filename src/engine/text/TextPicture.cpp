/*
 * Paints a laid-out text from quads that point into the glyph atlas and are kept between draws.
 * Each draw compares the atlas generation and the pixel size with those of the kept quads and
 * takes glyphs again when either differs. New quads are built aside and swapped in, so a whole set
 * is not replaced by a partial one of another size.
 */
#include "engine/text/TextPicture.h"

#include <utility>

#include "engine/render/Painter.h"
#include "engine/render/Rasterizer.h"

namespace brindlemar {

void TextPicture::Draw(Painter& painter, GlyphCache& glyphs, Color color, Color outlineColor) {
    // The margin of one em leaves room for what is painted outside the extent, such as outline and
    // shadow.
    if (color.a <= 0 ||
        !painter.IsVisible({m_Layout.extent.min - m_Layout.size, m_Layout.extent.max + m_Layout.size})) {
        return;
    }

    Rasterizer& rasterizer = painter.GetRasterizer();
    const int generation = rasterizer.GetAtlas().Generation();
    // The kept regions belong to the former generation. Zero means that no whole set is held, so
    // even a partial new one may replace them.
    if (std::exchange(m_AtlasGeneration, generation) != generation) m_GlyphSize = 0;
    const int glyphSize = GlyphCache::SizeFor(m_Layout.size * painter.PixelsPerUnit());
    // While glyphs are missing the sizes stay different, so the next draw tries again.
    if (glyphSize != m_GlyphSize) TakeGlyphs(rasterizer, glyphs, glyphSize);

    // The dark layers lie on each other and under the letters, so they fade faster or the text would turn muddy.
    outlineColor.a *= color.a * color.a * painter.GetState().opacity;
    const Vec2 drop(0, m_Drop * m_Layout.size);
    // All outlines go down before the first letter, so none covers a neighbouring letter.
    for (const Quad& quad : m_Outlines) {
        painter.DrawRegion(quad.region, {quad.area.min - drop, quad.area.max - drop}, outlineColor);
        painter.DrawRegion(quad.region, quad.area, outlineColor);
    }
    for (const Quad& quad : m_Letters) {
        // A tag's own opacity is multiplied in: 0.5 under a text colour at 0.5 gives 0.25.
        painter.DrawRegion(quad.region, quad.area, quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color);
    }
}

void TextPicture::TakeGlyphs(Rasterizer& rasterizer, GlyphCache& glyphs, int size) {
    std::vector<Quad> letters, outlines;
    const bool hasLetters = AddQuads(letters, rasterizer, glyphs, size, 0);
    // Asked for even when letters are missing, so both sets are requested in one pass. A text
    // without an outline counts as having it whole.
    const bool hasOutlines = m_Outline <= 0 || AddQuads(outlines, rasterizer, glyphs, size, m_Outline);
    if (hasLetters && hasOutlines) {
        m_GlyphSize = size;
    } else if (m_GlyphSize != 0) {
        return;  // The whole text at another size is better than a part of it.
    }
    m_Letters = std::move(letters);
    m_Outlines = std::move(outlines);
}

bool TextPicture::AddQuads(std::vector<Quad>& quads, Rasterizer& rasterizer, GlyphCache& glyphs, int size,
                           float outline) const {
    bool isWhole = true;
    for (const PlacedGlyph& glyph : m_Layout.glyphs) {
        const Raster* raster = glyphs.Get(rasterizer, *glyph.font, glyph.id, size, outline);
        if (!raster) isWhole = false;
        // A glyph with an empty area has nothing to paint, but is not missing.
        if (!raster || raster->area.IsEmpty()) continue;
        const auto& [region, area] = *raster;
        // Scaled by the layout's size, not the raster's, so glyphs of another pixel size still
        // land in the same place.
        quads.push_back(
            {region, {glyph.pen + area.min * m_Layout.size, glyph.pen + area.max * m_Layout.size}, glyph.color});
    }
    return isWhole;
}

}  // namespace brindlemar
