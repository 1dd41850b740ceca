#pragma once

#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace brindlemar {

class Painter;

/// A laid-out text ready to paint: its drop shadow, its outline, then its letters.
class TextPicture {
public:
    /// `outline` is how far the outline reaches beyond the letters and `drop` how far the shadow falls, both in ems.
    TextPicture(TextLayout layout, float outline, float drop)
        : m_Layout(std::move(layout)), m_Outline(outline), m_Drop(drop) {}

    const TextLayout& Layout() const { return m_Layout; }

    /// Colour tags replace `color`, but keep its opacity.
    void Draw(Painter& painter, GlyphCache& glyphs, Color color, Color outlineColor);

private:
    struct Quad {
        AtlasRegion region;
        Bounds area;
        std::optional<Color> color;
    };

    /// Leaves `m_GlyphSize` as it is until all the glyphs of that size are there.
    void TakeGlyphs(Rasterizer& rasterizer, GlyphCache& glyphs, int size);
    /// False when some are missing.
    bool AddQuads(std::vector<Quad>& quads, Rasterizer& rasterizer, GlyphCache& glyphs, int size, float outline) const;

    TextLayout m_Layout;
    float m_Outline;
    float m_Drop;
    std::vector<Quad> m_Letters;
    std::vector<Quad> m_Outlines;
    int m_GlyphSize = 0;
    int m_AtlasGeneration = 0;
};

}  // namespace brindlemar
