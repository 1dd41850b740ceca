/*
 * Checks what Sight reports about drawn texts: where their ink lies, and which ones overlap so
 * that a player would notice. Small scenes are spawned from YAML, given a frame and then examined.
 */
#include <gmock/gmock.h>

#include "engine/widgets/WidgetTest.h"
#include "playtest/Sight.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two numbers, the second drawn a little below the first, with whatever the case puts between them.
class SightTest : public WidgetTest {
protected:
    std::vector<std::string> OverlapsWith(float drop, const std::string& between, const std::string& underLook = "") {
        // The braces in the first literal are plain YAML, since only the raw string goes through
        // fmt, where braces are doubled to be kept. Later children are drawn over earlier ones, so
        // whatever stands between the two labels covers Under but not Over.
        Spawn("Screen: {}\nBox: {}\nchildren:" + fmt::format(R"(
          - {{name: Under, Box: {{size: [400, 100]}}, Label: {{text: "2020", size: 80 {}}}}}
          {}
          - {{name: Over, Box: {{at: [0, {}], size: [400, 100]}}, Label: {{text: "1010", size: 80}}}})",
                                                             underLook, between, -drop));
        Frames(1);
        std::vector<std::string> found;
        for (const Sight::SeenOverlap& overlap : Sight::Overlaps()) {
            found.push_back(overlap.under.text + " under " + overlap.over.text);
        }
        // Removes the scene just spawned and lets a frame pass, so that the next call in the same
        // test does not find its labels.
        Scenes::Root().Children().back()->Destroy();
        Frames(1);
        return found;
    }
};

TEST_F(SightTest, TellsWhereALabelsLettersAreDrawn) {
    Show(R"(
      - name: Holder
        Box: {anchor: top-left, pivot: center, at: [500, -400], size: [400, 200]}
        scale: 2
        children: [{name: Text, Box: {anchor: fill}, Label: {text: "8", size: 50, align: left}}])");
    const std::vector<Sight::SeenText> texts = Sight::Texts();
    ASSERT_EQ(texts.size(), 1);
    const Bounds& box = texts[0].box;
    // Doubled, the holder spans 100 to 900 across and 200 to 600 down, and its text sits at its left.
    EXPECT_NEAR(box.min.x, 100, 20);
    // The text is centred down the holder, which runs from 200 to 600.
    EXPECT_NEAR(box.Center().y, 400, 6);
    // A digit is taken to be 0.75 of the font size high: 50 doubled by the scale gives 75.
    EXPECT_NEAR(box.Size().y, 2 * 50 * 0.75f, 6) << "the ink of a digit, not the height of the line";
    EXPECT_LT(box.Size().x, box.Size().y);
}

TEST_F(SightTest, FindsTextsDrawnOverEachOtherUnlessTheLowerOneCannotBeSeen) {
    const std::vector<std::string> both{"2020 under 1010"};
    EXPECT_EQ(OverlapsWith(30, ""), both);
    EXPECT_EQ(OverlapsWith(30, R"(- {Box: {size: 600}, Image: {color: "#24102c90", takesPointer: true}})"), both)
        << "a thin veil leaves the lower text to be read";
    EXPECT_THAT(OverlapsWith(30, R"(- {Box: {size: 600}, Image: {color: "#24102c", takesPointer: true}})"), IsEmpty())
        << "a panel hides it";
    EXPECT_THAT(OverlapsWith(30, R"(- {Box: {size: 20}, Image: {color: "#24102c", takesPointer: true}})"),
                testing::Not(IsEmpty()))
        << "a panel that hides only some of what they share";
    EXPECT_THAT(OverlapsWith(30, "", ", color: \"#ffffff00\""), IsEmpty()) << "faded out";
    // At size 80 the digits are about 60 high, so a drop of 60 brings the letters edge to edge,
    // while the 30 used above leaves half their height shared.
    EXPECT_THAT(OverlapsWith(60, ""), IsEmpty()) << "a line apart, their letters only touch";
}

}  // namespace
}  // namespace brindlemar
