#pragma once

#include <cstdint>
#include <span>

#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"

namespace brindlemar {

/// A text turned into glyphs, in reading order and in ems, so that it can be wrapped at any width and size without
/// being shaped again.
class ShapedText {
public:
    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
        /// The line ends in the middle of a word that is wider than the room.
        bool splitsWord = false;
    };

    /// How good a place a unit is for a line to start. A line breaks inside a phrase only where no phrase fits.
    enum class Break : std::uint8_t { None, InsidePhrase, BetweenPhrases };

    /// Unless `rightToLeft` is set, each paragraph runs the way its first letter does.
    ShapedText(std::string_view markup, FontSet& fonts, bool rightToLeft);

    /// Lines no wider than `width` ems; an infinite width breaks only where the text says so.
    std::vector<Line> Wrap(float width) const;

    /// The glyphs of a line from left to right.
    std::vector<const Glyph*> InVisualOrder(const Line& line) const;

    std::optional<Color> ColorOf(const Glyph& glyph) const { return m_Text.colors[glyph.unit]; }
    bool HasMissingGlyphs() const;

private:
    void Shape(FontSet& fonts);
    Line TakeLine(std::span<const Glyph>& paragraph, float width) const;
    /// A paragraph does not end with a word alone on its line while the line before can spare it company: the two
    /// are evened out.
    void KeepLastWordCompany(Line& before, Line& last, float width) const;
    Break BreakBefore(const Glyph& glyph) const;
    /// The letters from the start of `rest` to where its phrase ends, leaving out spaces and marks.
    int LettersToPhraseEnd(std::span<const Glyph> rest) const;
    char16_t UnitOf(const Glyph& glyph) const { return m_Text.units[glyph.unit]; }

    RichText m_Text;
    /// For each unit, how deeply it is nested in changes of direction; odd levels run right to left.
    std::vector<std::uint8_t> m_Levels;
    std::vector<Glyph> m_Glyphs;
    /// The words of some languages are found only by knowing which language it is.
    std::string m_Language;
    /// For each unit, how well a line may start there. Found only once a line overflows.
    mutable std::vector<Break> m_Breaks;
};

}  // namespace brindlemar
