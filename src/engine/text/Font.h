#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

struct hb_font_t;

namespace brindlemar {

/// A font file, and how to make it sit well beside the others.
struct FontFile {
    std::string path;
    /// Which font of a collection.
    int face = 0;
    float scale = 1;
    /// How far its shapes are grown on every side, in ems.
    float embolden = 0;
    /// Language codes whose ideographs it draws in preference to the fonts listed before it.
    std::vector<std::string> languages;
};

class Font;

/// A shape of a font, placed by the shaper. Lengths are in ems.
struct Glyph {
    const Font* font;
    unsigned id;  ///< 0 when the font has no shape for the character.
    int unit;     ///< Where in the text its character is.
    float advance;
    Vec2 offset;
};

/// A closed line through points, in ems from the pen, y up.
using Contour = std::vector<Vec2>;

/// An open font file: turns characters into glyphs and glyphs into contours, whatever the size they will be shown at.
class Font {
public:
    /// A file that cannot be read is reported, and gives a font without characters.
    explicit Font(FontFile file);

    bool Has(char32_t character) const;
    float Emboldening() const { return m_File.embolden; }

    /// The glyphs, in reading order, of the units from `begin` to `end`, which share one script and one direction.
    std::vector<Glyph> Shape(std::u16string_view text, int begin, int end, bool rightToLeft) const;

    std::vector<Contour> ContoursOf(unsigned glyph) const;
    /// What the glyph's shape covers, emboldening included, in ems from its pen; empty for a blank.
    Bounds InkOf(unsigned glyph) const;

private:
    FontFile m_File;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> m_Font;
    float m_EmsPerUnit;
};

}  // namespace brindlemar
