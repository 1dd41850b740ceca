/*
 * Lays out boxes from short scene texts and compares their edges, listed as left, bottom, right
 * and top, with the origin at the lower left of a screen 1080 wide. The default screen is 1920
 * tall and a taller window adds height alone. Several expectations follow a change with no frame
 * in between, because edges must be up to date whenever they are read.
 */
#include "engine/content/Content.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using LayoutTest = WidgetTest;

TEST_F(LayoutTest, BoxesFollowTheirAnchorsWhenTheWindowGrowsTaller) {
    Show(R"(
      - {name: Corner, Box: {anchor: top-right, at: [-10, -20], size: [100, 50]}}
      - {name: Fraction, Box: {anchor: [0.25, 0.25], size: 100}}
      - name: Hidden
        active: false
        Box: {anchor: fill, margin: [1, 2, 3, 4]}
        children: [{name: Bar, Box: {anchor: top-stretch, size: 100, margin: [10, 0]}}])");
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(970, 1850, 1070, 1900));
    // A quarter of 1080 by 1920 is (270, 480), and the box extends 50 to either side.
    EXPECT_THAT(EdgesOf("Fraction"), ElementsAre(220, 430, 320, 530));
    // Margins add up through the parent: left 1 + 10 = 11, right 1080 - 3 - 10 = 1067, top 1920 -
    // 2 = 1918. The parent is inactive, yet its child is still placed.
    EXPECT_THAT(EdgesOf("Bar"), ElementsAre(11, 1818, 1067, 1918));

    The<Box>("Corner").MoveToScreenPoint({500, 1000});
    // The position is relative to the anchor at the top right: 500 - 1080 and 1000 - 1920.
    EXPECT_EQ(The<Box>("Corner").AnchoredPosition(), Vec2(-580, -920));
    // The screen becomes 2320 tall, so the corner box keeps its distance from the top: 2320 - 920
    // = 1400.
    m_Platform.Resize({540, 1160});
    Frames(1);
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(400, 1350, 500, 1400));
    EXPECT_THAT(EdgesOf("Bar"), ElementsAre(11, 2218, 1067, 2318));
}

TEST_F(LayoutTest, AScreenInsideAnotherIsRefused) {
    EXPECT_THAT([this] { Show(" [{Box: {}, children: [{Screen: {}, Box: {}}]}]"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("inside another screen")));
}

TEST_F(LayoutTest, AnAnchoredCopyStartsWhereItIsSpawned) {
    Show(" [{name: Layer, Box: {size: 600}}]");
    const Box* badge = Content::Current().LoadTemplate<Box>("ui/badge").SpawnAt({300, 400, 0}, &Named("Layer"));
    // The given point is where the centre ends up, whatever anchor the copy has within its parent.
    EXPECT_EQ(badge->WorldCenter(), Vec3(300, 400, 0));
}

TEST_F(LayoutTest, NestedLayoutsFitWhatIsActiveAtOnce) {
    Show(R"(
      - name: Column
        Box: {anchor: bottom-left}
        Column: {padding: 10, spacing: 5, align: left}
        children:
          - name: Row
            Box: {}
            Row: {spacing: 20}
            children:
              - {name: A, Box: {size: [100, 40]}}
              - {name: B, Box: {size: [60, 80]}}
              - {Box: {size: 500, floating: true}}
          - {name: Rule, Box: {anchor: top-stretch, size: 5}})");
    // The row is 100 + 20 + 60 = 180 wide and 80 high; the floating box does not count. With
    // padding the column is 200 wide, and 10 + 80 + 5 + 5 + 10 = 110 high. The rule stretches to
    // the width found and does not add to it.
    EXPECT_THAT(EdgesOf("Column"), ElementsAre(0, 0, 200, 110));
    EXPECT_THAT(EdgesOf("A"), ElementsAre(10, 40, 110, 80));
    EXPECT_THAT(EdgesOf("Rule"), ElementsAre(10, 10, 190, 15));

    Named("B").SetSiblingIndex(0);
    // Behind B it starts at 10 + 60 + 20 = 90.
    EXPECT_THAT(EdgesOf("A"), ElementsAre(90, 40, 190, 80));
    Named("B").SetActive(false);
    The<Box>("A").SetWidth(30);
    // An inactive box takes its spacing with it: 10 + 30 + 10 = 50 wide, 10 + 40 + 5 + 5 + 10 = 70
    // high.
    EXPECT_THAT(EdgesOf("Column"), ElementsAre(0, 0, 50, 70));
    EXPECT_THAT(EdgesOf("Rule"), ElementsAre(10, 10, 40, 15));
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
    Show(R"(
      - name: Grid
        Box: {anchor: bottom-left, size: [250, 0]}
        GridLayout: {spacing: 10}
        children: [{name: First, Box: {size: 100}}, {Box: {size: 100}}, {name: Last, Box: {size: 100}}])");
    // Two boxes take 210 of 250, and a third would need 320. The full row starts at (250 - 210) /
    // 2 = 20, the last one at (250 - 100) / 2 = 75, and the height grows from 0 to 210.
    EXPECT_THAT(EdgesOf("First"), ElementsAre(20, 110, 120, 210));
    EXPECT_THAT(EdgesOf("Last"), ElementsAre(75, 0, 175, 100));
}

TEST_F(LayoutTest, APriceSetWhileHiddenStaysCentredAndWithinItsWidth) {
    Show(" [{template: ui/price, with: {maxWidth: 200}, active: false}]");
    // The text changes while the price is inactive, so its width has to be right as soon as it is
    // shown.
    The<Label>("Amount").SetText("123456789");
    Named("Price").SetActive(true);
    // The long amount fills the maximum of 200 around the middle, 440 to 640, and its label still
    // has to fit all the digits.
    EXPECT_EQ(EdgesOf("Icon")[0], 440);
    EXPECT_EQ(EdgesOf("Amount")[2], 640);
    EXPECT_FALSE(The<Label>("Amount").IsClipped());

    The<Label>("Amount").SetText("1");
    EXPECT_EQ(EdgesOf("Icon")[2] - EdgesOf("Icon")[0], 68);
    // Left and right edges that add up to the screen width mean the short price is centred too.
    EXPECT_EQ(EdgesOf("Icon")[0] + EdgesOf("Amount")[2], 1080);
}

}  // namespace
}  // namespace brindlemar
