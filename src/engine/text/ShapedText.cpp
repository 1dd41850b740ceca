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
/// The fewest letters of a phrase that may start a line once the phrase has to be parted.
constexpr int kShortestPhraseTail = 3;
/// How much more uneven, in ems, two last lines may be when the first of them ends a sentence.
constexpr float kSentenceEndBonus = 4;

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

/// The particles that end a phrase between two ideographs; any other lone kana there is the ending inside a compound
/// word, as in 受け取る, 引き出す.
bool IsParticle(char16_t unit) {
    return std::u16string_view(u"をにのがはでともへや").find(unit) != std::u16string_view::npos;
}

/// Without phrases to go by, hiragana are the endings and particles of the word before them, and a run of katakana
/// is one word, as is a run of ideographs (発動時, 減速中) and a compound verb.
bool SplitsJapanesePhrase(std::u16string_view text, int at) {
    const char16_t before = text[at - 1];
    const char16_t after = text[at];
    if (!u_isalpha(before) || !u_isalpha(after)) return false;
    const auto is = [](char16_t unit, UScriptCode script) { return uscript_hasScript(unit, script); };
    const bool isCompoundVerb = at >= 2 && is(text[at - 2], USCRIPT_HAN) && is(before, USCRIPT_HIRAGANA) &&
                                !IsParticle(before) && is(after, USCRIPT_HAN);
    return isCompoundVerb || is(after, USCRIPT_HIRAGANA) ||
           (is(before, USCRIPT_KATAKANA) && is(after, USCRIPT_KATAKANA)) ||
           (is(before, USCRIPT_HAN) && is(after, USCRIPT_HAN));
}

/// Latin letters and digits written against ideographs or kana belong to the word they touch: HP回復, 3倍.
bool SplitsLatinFromItsWord(char16_t before, char16_t after) {
    const bool isLatin = before < 0x80 && u_isalnum(before);
    return isLatin && (uscript_hasScript(after, USCRIPT_HAN) || uscript_hasScript(after, USCRIPT_HIRAGANA) ||
                       uscript_hasScript(after, USCRIPT_KATAKANA));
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
/// So a line may only break where a word ends, and in Japanese preferably where a phrase does. Thai puts a space
/// only between phrases, so its words part at the end of a line only where no phrase fits.
std::vector<ShapedText::Break> FindBreaks(std::u16string_view text, std::string_view language) {
    using Break = ShapedText::Break;
    const bool isJapanese = language == "JA";
    const bool isThai = language == "TH";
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
        const bool splitsPhrase = (isJapanese && !kBreakerKnowsPhrases && SplitsJapanesePhrase(text, at)) ||
                                  (isThai && before != u' ') || SplitsLatinFromItsWord(before, after);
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
        const size_t first = lines.size();
        do {
            lines.push_back(TakeLine(paragraph, width + kWidthTolerance));
        } while (!paragraph.empty());
        if (lines.size() - first >= 2)
            KeepLastWordCompany(lines[lines.size() - 2], lines.back(), width + kWidthTolerance);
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
        const auto lastBreak = [&](Break least, size_t from) {
            size_t at = from;
            while (at > 0 && !(startsCharacter(at) && BreakBefore(paragraph[at]) >= least)) --at;
            return at;
        };
        taken = lastBreak(Break::BetweenPhrases, fitting);
        if (taken == 0) {
            taken = lastBreak(Break::InsidePhrase, fitting);
            // The last word of a phrase is not left to start a line alone when it is as short as มา in กลับมา.
            if (taken > 0 && LettersToPhraseEnd(paragraph.subspan(taken)) < kShortestPhraseTail) {
                if (const size_t earlier = lastBreak(Break::InsidePhrase, taken - 1); earlier > 0) taken = earlier;
            }
        }
        line.splitsWord = taken == 0;
        if (line.splitsWord) taken = fitting;
    }
    line.glyphs = paragraph.first(taken);
    paragraph = paragraph.subspan(taken);

    while (!line.glyphs.empty() && UnitOf(line.glyphs.back()) == u' ') line.glyphs = line.glyphs.first(--taken);
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    return line;
}

void ShapedText::KeepLastWordCompany(Line& before, Line& last, float width) const {
    const auto isBreak = [&](std::span<const Glyph> glyphs, size_t at) {
        return glyphs[at].unit != glyphs[at - 1].unit && BreakBefore(glyphs[at]) == Break::BetweenPhrases;
    };
    for (size_t at = 1; at < last.glyphs.size(); ++at) {
        if (isBreak(last.glyphs, at)) return;
    }
    if (before.splitsWord || last.splitsWord) return;

    const std::span<const Glyph> both(before.glyphs.data(), last.glyphs.data() + last.glyphs.size());
    const auto widthOf = [](std::span<const Glyph> glyphs) {
        float sum = 0;
        for (const Glyph& glyph : glyphs) sum += glyph.advance;
        return sum;
    };
    const auto withoutEndSpaces = [&](size_t at) {
        while (at > 0 && UnitOf(both[at - 1]) == u' ') --at;
        return at;
    };
    // Even lines read best, and better still when the first ends a sentence.
    const auto unevenness = [&](size_t at) {
        const size_t end = withoutEndSpaces(at);
        const bool endsSentence = end > 0 && u_hasBinaryProperty(UnitOf(both[end - 1]), UCHAR_S_TERM);
        return std::abs(widthOf(both.first(end)) - widthOf(both.subspan(at))) - (endsSentence ? kSentenceEndBonus : 0);
    };
    size_t best = both.size() - last.glyphs.size();
    float leastUnevenness = unevenness(best);
    for (size_t at = 1; at < before.glyphs.size(); ++at) {
        if (!isBreak(both, at) || widthOf(both.subspan(at)) > width) continue;
        if (const float unevennessHere = unevenness(at); unevennessHere < leastUnevenness) {
            best = at;
            leastUnevenness = unevennessHere;
        }
    }
    before.glyphs = both.first(withoutEndSpaces(best));
    before.width = widthOf(before.glyphs);
    last.glyphs = both.subspan(best);
    last.width = widthOf(last.glyphs);
}

int ShapedText::LettersToPhraseEnd(std::span<const Glyph> rest) const {
    const auto end = std::find_if(rest.begin() + 1, rest.end(), [&](const Glyph& glyph) {
        return glyph.unit != rest.front().unit && BreakBefore(glyph) == Break::BetweenPhrases;
    });
    const int endUnit = end == rest.end() ? rest.back().unit + 1 : end->unit;
    int letters = 0;
    for (int unit = rest.front().unit; unit < endUnit; ++unit) {
        const char16_t character = m_Text.units[unit];
        const bool isMark = (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
        letters += !isMark && !u_isUWhiteSpace(character) ? 1 : 0;
    }
    return letters;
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
