/*
 * Shapes text with real system fonts and checks where lines break, in which order glyphs are
 * shown, how text shrinks to fit and which font serves a character. The helpers reduce a layout to
 * indices into the text, so an expectation reads as a list of positions, with a line break tag
 * counting as one. Wrapping depends on the language last set on the font set, which the helpers
 * share within a test. The last test measures rasterized outlines on their own.
 */
#include <gmock/gmock.h>

#include "engine/text/GlyphRaster.h"
#include "engine/text/TextLayout.h"

namespace brindlemar {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    ShapedText Shape(std::string_view text, bool rightToLeft = false) { return {text, m_Fonts, rightToLeft}; }

    /// Where in the text each line starts.
    std::vector<int> LineStarts(std::string_view text, float width) {
        const ShapedText shaped = Shape(text);
        std::vector<int> starts;
        for (const ShapedText::Line& line : shaped.Wrap(width)) {
            EXPECT_FALSE(line.splitsWord) << text;
            starts.push_back(line.glyphs.front().unit);
        }
        return starts;
    }

    // An infinite width puts the text on one line; the result lists text positions from left to
    // right as seen on screen.
    std::vector<int> VisualOrder(std::string_view text, bool rightToLeft) {
        const ShapedText shaped = Shape(text, rightToLeft);
        std::vector<int> units;
        for (const Glyph* glyph : shaped.InVisualOrder(shaped.Wrap(INFINITY).front())) units.push_back(glyph->unit);
        return units;
    }

    // Earlier fonts are preferred, so the order matters; the last one is moved ahead for the
    // language it names.
    FontSet m_Fonts{{{"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf"},
                     {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf"},
                     {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"},
                     {.path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", .languages = {"ZH-CN"}}}};
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    // "three" starts at 8; the break tag takes position 13, so "go" starts at 14.
    EXPECT_THAT(LineStarts("one two three<br>go", 5), testing::ElementsAre(0, 8, 14));
    EXPECT_THAT(LineStarts("日本語。です", 4.5f), testing::ElementsAre(0, 4)) << "a stop never starts a line";
    // Four characters would fit on the first line, but the word at 2 to 5 is kept whole, so the
    // line ends after two.
    EXPECT_THAT(LineStarts("敵のダメージ上げる", 4.5f), testing::ElementsAre(0, 2, 6));
    EXPECT_THAT(LineStarts("ภาษาไทยง่าย", 3), testing::ElementsAre(0, 4, 7));
    EXPECT_THAT(LineStarts("카드를 선택하세요", 5.5f), testing::ElementsAre(0, 4));
}

// Ideographs may part anywhere as far as Unicode says, but a word split over two lines reads as two words.
TEST_F(TextLayoutTest, KeepsWordsWholeInLanguagesWrittenWithoutSpaces) {
    struct Word {
        int start;
        int length;
    };
    struct Case {
        const char* language;
        const char* text;
        std::vector<Word> words;
    };
    for (const Case& sample : {
             Case{"JA", "本当にごめんなさい。冒険はここからもう一度始まります!", {{10, 2}}},
             Case{"JA", "いまは進行状況を保存できません。ゲームは保存を試み続けています。", {{8, 2}, {20, 2}}},
             Case{"JA", "セーブデータが壊れていました。", {{7, 8}}},
             Case{"JA", "最後に正常だったコピーを元に戻しました。", {{3, 5}, {14, 6}}},
             Case{"ZH-CN", "真的非常抱歉。你的冒险将重新开始！", {{9, 2}}},
             Case{"ZH-TW", "目前無法儲存進度。遊戲會持續嘗試。", {{4, 2}}},
             Case{"JA", "クリアしたウェーブ分のコインは受け取れます。", {{15, 6}}},
             Case{"JA", "ウェーブごとにHP回復", {{7, 4}}},
             Case{"JA", "氷結ピース発動時にHP回復", {{5, 4}, {9, 4}}},
             Case{"JA", "減速率、減速中の敵へのダメージ+120%", {{4, 3}}},
             Case{"TH", "เราได้นำสำเนาล่าสุดที่ยังสมบูรณ์กลับมา การเล่นล่าสุดของคุณอาจหายไป", {{32, 6}}},
         }) {
        m_Fonts.SetLanguage(sample.language);
        // Sweeping the width in small steps moves the breaks across the whole sentence. It begins
        // at 8 because the longest listed word is eight characters long.
        for (float width = 8; width <= 24; width += 0.25f) {
            for (const int start : LineStarts(sample.text, width)) {
                for (const Word& word : sample.words) {
                    // A line may start at a word's first character or just after its last. For
                    // {10, 2} the one forbidden start is 11.
                    EXPECT_FALSE(start > word.start && start < word.start + word.length)
                        << sample.text << " at " << width << " breaks inside the word at " << word.start;
                }
            }
        }
    }
    // The first line is filled by its eight characters. The second stops after six because the
    // phrase at 14 takes six more and would not fit.
    m_Fonts.SetLanguage("JA");
    EXPECT_THAT(LineStarts("最後に正常だったコピーを元に戻しました。", 8), testing::ElementsAre(0, 8, 14))
        << "by phrases";
}

// A word alone on the last line reads as an afterthought; the line before gives it company, from the end of a
// sentence when there is one to break at.
TEST_F(TextLayoutTest, AParagraphEndsWithMoreThanAWordAlone) {
    struct Case {
        const char* language;
        const char* text;
        int lastWord;
    };
    for (const Case& sample : {
             Case{"ZH-CN", "真的非常抱歉。你的冒险将重新开始！", 14},
             Case{"EN", "We brought back its last good copy. Your very latest play may be missing.", 65},
             Case{"EN", "Your saved progress was damaged beyond repair.", 39},
         }) {
        m_Fonts.SetLanguage(sample.language);
        const float width = Shape(sample.text).Wrap(INFINITY).front().width;
        // Any room below the full width forces a second line, and the sweep reaches up to the
        // widths at which a plain fill would leave the last word alone.
        for (float room = width * 0.55f; room < width; room += 0.25f) {
            EXPECT_NE(LineStarts(sample.text, room).back(), sample.lastWord) << sample.text << " in " << room;
        }
    }
    m_Fonts.SetLanguage("ZH-CN");
    // Fifteen characters would fit on the first line, which would leave the word at 14 alone; the
    // break moves back to the end of the sentence at 7.
    EXPECT_THAT(LineStarts("真的非常抱歉。你的冒险将重新开始！", 15), testing::ElementsAre(0, 7));
}

TEST_F(TextLayoutTest, NumbersKeepTheirDirectionInsideHebrew) {
    // The digits 3 and 4 keep their order at the left, while the letters 0 and 1 run from right to
    // left.
    EXPECT_THAT(VisualOrder("אב 12", false), testing::ElementsAre(3, 4, 2, 1, 0));
    EXPECT_THAT(VisualOrder("ab אב", false), testing::ElementsAre(0, 1, 2, 4, 3));
    // The same text with the paragraph direction reversed: the Hebrew part now stands on the left,
    // and "ab" still reads forwards.
    EXPECT_THAT(VisualOrder("ab אב", true), testing::ElementsAre(4, 3, 2, 0, 1));
    EXPECT_THAT(VisualOrder("אב (-1)", false), testing::ElementsAre(6, 4, 5, 3, 2, 1, 0)) << "a sign keeps its number";
    EXPECT_THAT(VisualOrder("אב 2-1", false), testing::ElementsAre(3, 4, 5, 2, 1, 0))
        << "but a minus between two does not";
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndReportsWhatStillDoesNotFit) {
    const TextFormat format{.size = 60, .minSize = 30};
    const TextLayout shrunk = LayOutText(Shape("Evolution"), format, {{0, 0}, {200, 500}});
    // The size falls somewhere between 60 and 30, just far enough for the word to fit the width of
    // 200 in one line, whose height equals the size.
    EXPECT_FALSE(shrunk.clipped);
    EXPECT_NEAR(shrunk.extent.Size().x, 195, 5);
    EXPECT_NEAR(shrunk.extent.Size().y, shrunk.size, 0.01f);

    // Too narrow even at the smallest size, 30.
    EXPECT_TRUE(LayOutText(Shape("Evolution"), format, {{0, 0}, {100, 500}}).clipped);
    // Two lines at the smallest size need 60, and there are 50.
    EXPECT_TRUE(LayOutText(Shape("a<br>b"), format, {{0, 0}, {500, 50}}).clipped);
    EXPECT_FALSE(LayOutText(Shape(""), format, {}).clipped);
}

TEST_F(TextLayoutTest, FallsBackByCharacterAndByLanguage) {
    EXPECT_FALSE(Shape("a<br>אב 한 ไทย").HasMissingGlyphs());
    EXPECT_TRUE(Shape("a \U0001F409").HasMissingGlyphs());

    EXPECT_EQ(&m_Fonts.FontFor(U'日'), &m_Fonts.FontFor(U'a'));
    // Neighbouring ideographs must share a font, so the choice for one can depend on the other.
    const TextLayout chinese = LayOutText(Shape("日选"), {}, {{0, 0}, {500, 500}});
    EXPECT_EQ(chinese.glyphs[0].font, chinese.glyphs[1].font);
    m_Fonts.SetLanguage("ZH-CN");
    // Setting the language moves this ideograph from the font of the Latin letters to the one that
    // serves Hangul.
    EXPECT_EQ(&m_Fonts.FontFor(U'日'), &m_Fonts.FontFor(U'한'));
}

TEST(GlyphRaster, AnOutlineAddsARoundBorder) {
    // Sums the coverage of all pixels and divides it by the area of the ungrown square, so 1 means
    // exactly the square. At the fractional size of 20.5 some edge pixels are partly covered, and
    // their alpha has to count too.
    const auto inkOfSquare = [](float growth) {
        float ink = 0;
        const Artwork raster = RasterizeGlyph({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 20.5f, growth);
        for (const Pixel pixel : raster.bitmap.pixels) ink += pixel.a / 255.f;
        return ink / (20.5f * 20.5f);
    };
    EXPECT_NEAR(inkOfSquare(0), 1, 0.01f);
    // The square, four side strips of 0.5 and four quarter circles that make up one of radius 0.5:
    // 1 + 2 + 0.785 = 3.785. Square corners would give 4.
    EXPECT_NEAR(inkOfSquare(0.5f), 1 + 4 * 0.5f + 3.1416f * 0.25f, 0.02f);
}

}  // namespace
}  // namespace brindlemar
