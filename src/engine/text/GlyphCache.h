#pragma once

#include <map>

#include "engine/render/Raster.h"
#include "engine/text/Font.h"

namespace brindlemar {

class Rasterizer;

/// The glyphs that are in the atlas. They come in a few sizes only, so a label can swell and shrink on the same ones.
class GlyphCache {
public:
    /// The size to draw from for text that is shown at this many window pixels to the em.
    static int SizeFor(float pixelsPerEm);

    /// `size` comes from `SizeFor`; `outline` is in ems. Null while the glyph is being made; a blank has an empty area.
    const Raster* Get(Rasterizer& rasterizer, const Font& font, unsigned glyph, int size, float outline);

private:
    using Key = std::tuple<const Font*, unsigned, int, int>;

    std::map<Key, RasterSlot> m_Slots;
};

}  // namespace brindlemar
