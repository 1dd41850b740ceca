#pragma once

#include <map>

#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

namespace brindlemar {

/// The glyphs that are in the atlas. They come in a few sizes only, so a label can swell and shrink on the same ones.
class GlyphCache {
public:
    struct Entry {
        AtlasRegion region;
        /// In ems from the pen; empty for a blank.
        Bounds area;
    };

    /// The size to draw from for text that is shown at this many window pixels to the em.
    static int SizeFor(float pixelsPerEm);

    /// `size` comes from `SizeFor`; `outline` is in ems.
    const Entry& Get(Atlas& atlas, const Font& font, unsigned glyph, int size, float outline);

private:
    using Key = std::tuple<const Font*, unsigned, int, int>;

    std::map<Key, Entry> m_Entries;
    int m_Generation = 0;
};

}  // namespace brindlemar
