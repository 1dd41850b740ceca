#pragma once

#include "engine/text/ShapedText.h"

namespace brindlemar {

/// How a text is set into its room.
struct TextFormat {
    float size = 40;
    /// The text shrinks down to this size to fit.
    float minSize = 40;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.2f;
    bool wraps = true;
    /// Where it sits in the room: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f};
};

struct PlacedGlyph {
    const Font* font;
    unsigned id;
    Vec2 pen;
    std::optional<Color> color;
};

/// A text wrapped, shrunk and aligned in a rectangle.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The size it ended up at.
    float size = 0;
    Bounds extent;
    /// Even at its smallest it overflows the room or has to split a word.
    bool clipped = false;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Bounds& room);

/// What the shapes of the laid-out letters cover, in the room's space: empty when none shows ink.
Bounds InkOf(const TextLayout& layout);

/// The room that the text takes at full size when its lines may be `width` long.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

}  // namespace brindlemar
