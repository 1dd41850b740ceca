#include "engine/text/ShapedText.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

/// Lets a text fit a box that was sized from it, whatever the rounding on the way.
constexpr float kWidthTolerance = 0.001f;

std::vector<std::uint8_t> FindLevels(std::u16string_view text, bool rightToLeft) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), text.data(), Count(text), rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    std::vector<std::uint8_t> levels(text.size());
    for (int i = 0; i < Count(text); ++i) levels[i] = ubidi_getLevelAt(bidi.getAlias(), i);
    // Unicode leaves a sign before a number to the text around it, which in a right-to-left line moves it after the
    // digits: "(0.02-)". Players read it as part of the number.
    for (int i = 0; i + 1 < Count(text); ++i) {
        const bool isSign = text[i] == u'-' || text[i] == u'+' || text[i] == u'\u2212';
        if (isSign && u_isdigit(text[i + 1]) && (i == 0 || !u_isdigit(text[i - 1]))) levels[i] = levels[i + 1];
    }
    return levels;
}

/// Unicode lets Korean break between any two syllables, but players expect whole words.
bool SplitsKoreanWord(char16_t before, char16_t after) {
    return uscript_hasScript(after, USCRIPT_HANGUL) && before != u' ';
}

/// Without phrases to go by, hiragana are the endings and particles of the word before them, and a run of katakana
/// is one word.
bool SplitsJapanesePhrase(char16_t before, char16_t after) {
    if (!u_isalpha(before) || !u_isalpha(after)) return false;
    return uscript_hasScript(after, USCRIPT_HIRAGANA) ||
           (uscript_hasScript(before, USCRIPT_KATAKANA) && uscript_hasScript(after, USCRIPT_KATAKANA));
}

/// Scripts that put no space between words, where only a dictionary tells where one ends.
bool IsWrittenWithoutSpaces(char16_t unit) {
    return uscript_hasScript(unit, USCRIPT_HAN) || uscript_hasScript(unit, USCRIPT_HIRAGANA) ||
           uscript_hasScript(unit, USCRIPT_KATAKANA) || uscript_hasScript(unit, USCRIPT_THAI) ||
           uscript_hasScript(unit, USCRIPT_LAO) || uscript_hasScript(unit, USCRIPT_KHMER) ||
           uscript_hasScript(unit, USCRIPT_MYANMAR);
}

/// Where the finder says that a boundary lies, with the end of the text among them.
std::vector<bool> Boundaries(UBreakIteratorType type, const char* locale, std::u16string_view text) {
    std::vector<bool> boundaries(text.size() + 1);
    boundaries[text.size()] = true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer finder(ubrk_open(type, locale, text.data(), Count(text), &status));
    if (U_FAILURE(status)) return boundaries;
    for (int at; (at = ubrk_next(finder.getAlias())) != UBRK_DONE;) boundaries[at] = true;
    return boundaries;
}

/// Japanese phrases came to the line breaker in ICU 73. Before it, the rule for hiragana finds them.
constexpr bool kBreakerKnowsPhrases = U_ICU_VERSION_MAJOR_NUM >= 73;

/// The line breaker would split Chinese words between any two ideographs and Japanese ones between any two letters.
/// So a line may only break where a word ends, and in Japanese preferably where a phrase does.
std::vector<ShapedText::Break> FindBreaks(std::u16string_view text, std::string_view language) {
    using Break = ShapedText::Break;
    const bool isJapanese = language == "JA";
    const std::vector<bool> lineBreaks =
        Boundaries(UBRK_LINE, isJapanese && kBreakerKnowsPhrases ? "ja@lw=phrase" : "", text);
    const std::vector<bool> wordEnds = std::ranges::any_of(text, IsWrittenWithoutSpaces)
                                           ? Boundaries(UBRK_WORD, "", text)
                                           : std::vector<bool>(text.size() + 1, true);
    std::vector<Break> breaks(text.size() + 1, Break::None);
    breaks[text.size()] = Break::BetweenPhrases;
    for (int at = 1; at < Count(text); ++at) {
        const char16_t before = text[at - 1];
        const char16_t after = text[at];
        const bool splitsWord = IsWrittenWithoutSpaces(before) && IsWrittenWithoutSpaces(after) && !wordEnds[at];
        if (!lineBreaks[at] || splitsWord || SplitsKoreanWord(before, after)) continue;
        const bool splitsPhrase = isJapanese && !kBreakerKnowsPhrases && SplitsJapanesePhrase(before, after);
        breaks[at] = splitsPhrase ? Break::InsidePhrase : Break::BetweenPhrases;
    }
    return breaks;
}

/// Accents, joiners and the like have to be shaped with the letter before them.
bool ClingsToPrevious(char32_t character) {
    return (U_GET_GC_MASK(character) & (U_GC_CF_MASK | U_GC_CC_MASK)) != 0 ||
           uscript_hasScript(character, USCRIPT_INHERITED);
}

/// Ideographs from two fonts look odd side by side, so the fallback that one of them needs draws them all.
const Font& FontForIdeographs(std::u16string_view text, FontSet& fonts) {
    const Font& main = fonts.FontFor(U' ');
    for (const char16_t unit : text) {
        if (uscript_hasScript(unit, USCRIPT_HAN) && &fonts.FontFor(unit) != &main) return fonts.FontFor(unit);
    }
    return main;
}

}  // namespace

ShapedText::ShapedText(std::string_view markup, FontSet& fonts, bool rightToLeft)
    : m_Text(RichText::Parse(markup)), m_Levels(FindLevels(m_Text.units, rightToLeft)), m_Language(fonts.Language()) {
    Shape(fonts);
}

void ShapedText::Shape(FontSet& fonts) {
    const std::u16string& units = m_Text.units;
    const Font* runFont = &fonts.FontFor(U' ');
    const Font& ideographs = FontForIdeographs(units, fonts);
    const auto fontFor = [&](char32_t character) {
        if (ClingsToPrevious(character)) return runFont;
        const bool isIdeograph = uscript_hasScript(character, USCRIPT_HAN) && ideographs.Has(character);
        return isIdeograph ? &ideographs : &fonts.FontFor(character);
    };
    int runStart = 0;
    const auto endRun = [&](int end) {
        if (end == runStart) return;
        const std::vector<Glyph> run = runFont->Shape(units, runStart, end, m_Levels[runStart] % 2 == 1);
        m_Glyphs.insert(m_Glyphs.end(), run.begin(), run.end());
        runStart = end;
    };
    for (int next = 0; next < Count(units);) {
        const int at = next;
        char32_t character;
        U16_NEXT(units, next, Count(units), character);
        const Font* font = fontFor(character);
        if (font != runFont || m_Levels[at] != m_Levels[runStart]) endRun(at);
        runFont = font;
    }
    endRun(Count(units));
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    for (auto begin = m_Glyphs.begin(); begin != m_Glyphs.end();) {
        const auto end =
            std::find_if(begin, m_Glyphs.end(), [&](const Glyph& glyph) { return UnitOf(glyph) == u'\n'; });
        std::span<const Glyph> paragraph(begin, end);
        do {
            lines.push_back(TakeLine(paragraph, width + kWidthTolerance));
        } while (!paragraph.empty());
        begin = end == m_Glyphs.end() ? end : end + 1;
    }
    return lines;
}

ShapedText::Line ShapedText::TakeLine(std::span<const Glyph>& paragraph, float width) const {
    size_t fitting = 0;
    for (float pen = 0; fitting < paragraph.size(); ++fitting) {
        const Glyph& glyph = paragraph[fitting];
        pen += glyph.advance;
        if (pen > width && UnitOf(glyph) != u' ' && glyph.unit != paragraph.front().unit) break;
    }

    Line line;
    size_t taken = fitting;
    if (fitting < paragraph.size()) {
        const auto startsCharacter = [&](size_t i) { return paragraph[i].unit != paragraph[i - 1].unit; };
        const auto lastBreak = [&](Break least) {
            size_t at = fitting;
            while (at > 0 && !(startsCharacter(at) && BreakBefore(paragraph[at]) >= least)) --at;
            return at;
        };
        taken = lastBreak(Break::BetweenPhrases);
        if (taken == 0) taken = lastBreak(Break::InsidePhrase);
        line.splitsWord = taken == 0;
        if (line.splitsWord) taken = fitting;
    }
    line.glyphs = paragraph.first(taken);
    paragraph = paragraph.subspan(taken);

    while (!line.glyphs.empty() && UnitOf(line.glyphs.back()) == u' ') line.glyphs = line.glyphs.first(--taken);
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    return line;
}

ShapedText::Break ShapedText::BreakBefore(const Glyph& glyph) const {
    if (m_Breaks.empty()) m_Breaks = FindBreaks(m_Text.units, m_Language);
    return m_Breaks[glyph.unit];
}

std::vector<const Glyph*> ShapedText::InVisualOrder(const Line& line) const {
    std::vector<UBiDiLevel> levels;
    for (const Glyph& glyph : line.glyphs) levels.push_back(m_Levels[glyph.unit]);
    std::vector<std::int32_t> order(levels.size());
    ubidi_reorderVisual(levels.data(), Count(levels), order.data());

    std::vector<const Glyph*> glyphs;
    for (const int index : order) glyphs.push_back(&line.glyphs[index]);
    return glyphs;
}

bool ShapedText::HasMissingGlyphs() const {
    return std::ranges::any_of(m_Glyphs, [&](const Glyph& glyph) { return glyph.id == 0 && UnitOf(glyph) != u'\n'; });
}

}  // namespace brindlemar
