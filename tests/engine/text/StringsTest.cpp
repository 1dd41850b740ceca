/*
 * Checks the plain string helpers and the parsing of colour tags; no engine is needed.
 */
#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/text/Strings.h"

namespace brindlemar {
namespace {

TEST(Strings, ReplacesWithoutLookingAtWhatItPutIn) {
    // Searching the inserted text again would find "{0}" without end; an empty search text changes
    // nothing.
    EXPECT_EQ(ReplaceAll("{0} of {0}", "{0}", "{0}!"), "{0}! of {0}!");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("3,,12,", ','), testing::ElementsAre("3", "", "12", ""));
}

TEST(Strings, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" -42 "), -42);
    EXPECT_EQ(ParseInt("+7"), 7);
    // The last one is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "+", "+-1", "1.5", "12a", "1 2", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
}

TEST(Strings, CountsCharactersRatherThanBytes) {
    // Three characters in six bytes of UTF-8: one, two and three.
    EXPECT_EQ(CountCharacters("né日"), 3);
    EXPECT_EQ(FirstCharacters("né日", 2), "né");
}

TEST(RichText, NestsColoursAndLeavesOtherBracketsAlone) {
    EXPECT_EQ(WithoutTags("1 < 2<br><color=#FF0000>a</color> <b> <color=oops> <"), "1 < 2\na <b> <color=oops> <");

    const Color red{1, 0, 0}, blue{0, 0, 1};
    // There is one colour per visible character; a closing tag returns to the enclosing colour,
    // and outside all tags there is none.
    EXPECT_THAT(RichText::Parse("<color=#FF0000>a<color=#0000FF>b</color>c</color></color>d").colors,
                testing::ElementsAre(red, blue, red, std::nullopt));
}

}  // namespace
}  // namespace brindlemar
