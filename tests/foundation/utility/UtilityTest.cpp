/*
 * Checks list rearrangement, integer powers and ribbon meshes. Invalid list calls must leave the
 * list untouched and file a complaint.
 */
#include "engine/render/MeshRenderer.h"
#include "foundation/utility/Arithmetic.h"
#include "foundation/utility/ExtensionMethodsList.h"
#include "foundation/utility/LineRendererPlus.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

using namespace ExtensionMethodsList;
using testing::ElementsAre;
using UtilityTest = FoundationTest;

TEST_F(UtilityTest, ListsAreRearrangedOrLeftAloneWithAnError) {
    std::vector list{1, 2, 3, 4};
    // A positive shift moves elements towards the end, and those pushed off return at the front.
    Shift(list, 1);
    EXPECT_THAT(list, ElementsAre(4, 1, 2, 3));
    Shift(list, -2);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    // Range ends are inclusive and lengths may differ: in 2, 3, 4, 1 the final 1 trades places
    // with 2, 3 while the 4 stays between them.
    SwapRange(list, {3, 3}, {0, 1});
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 3));

    // A shift must be smaller than the list, and index 4 lies just past four elements.
    Shift(list, 4);
    Swap(list, -1, 2);
    SwapRange(list, {0, 1}, {2, 4});
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 3));
    EXPECT_EQ(TakeComplaints().size(), 3);
}

TEST_F(UtilityTest, AShiftTurnsTheListAroundAndAMisuseIsReportedInItsOwnWords) {
    // Shifting by 0 is accepted silently, while 4 and -4 are refused with a complaint although a
    // full turn would give the same list.
    const std::pair<int, std::vector<int>> shifts[] = {
        {1, {4, 1, 2, 3}}, {-1, {2, 3, 4, 1}}, {0, {1, 2, 3, 4}}, {4, {1, 2, 3, 4}}, {-4, {1, 2, 3, 4}}};
    for (const auto& [places, expected] : shifts) {
        std::vector list{1, 2, 3, 4};
        Shift(list, places);
        EXPECT_EQ(list, expected) << places;
    }
    std::vector list{1, 2, 3, 4};
    Swap(list, 0, -1);
    Swap(list, 4, 1);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(TakeComplaints(), ElementsAre("Can't shift, the list does not have enough elements",
                                              "Can't shift, the list does not have enough elements",
                                              "Can't swap indexes, the list is out of range : 0 > 4",
                                              "Can't swap indexes, the list is out of range : 4 > 4"));
}

TEST_F(UtilityTest, PowersAreTruncated) {
    EXPECT_EQ(Arithmetic::IntPower(2, 5), 32);
    // One half is cut to 0. The next case has no finite result and yields kIntMin.
    EXPECT_EQ(Arithmetic::IntPower(2, -1), 0);
    EXPECT_EQ(Arithmetic::IntPower(0, -1), kIntMin);
}

TEST_F(UtilityTest, ARibbonRepeatsItsPictureAlongItsLength) {
    SceneObject& line = Spawn("LineRendererPlus: {thickness: 0.5, positions: [[0, 0, 0], [0, 0, 1]]}");
    line.Get<LineRendererPlus>()->Generate();
    const Mesh& mesh = line.Get<MeshRenderer>()->GetMesh();
    // The thickness extends to each side of the line, so 0.5 makes a ribbon 1 wide.
    EXPECT_EQ(mesh.points.at(0).position, Vec3(-0.5f, 0, 0));
    EXPECT_EQ(mesh.points.at(3).position, Vec3(0.5f, 0, 1));
    // The second coordinate reaches 2 over a length of 1, so the picture repeats twice.
    EXPECT_EQ(mesh.points.at(3).uv, Vec2(1, 2));
    EXPECT_THAT(mesh.triangles, ElementsAre(1, 0, 3, 0, 2, 3));
}

}  // namespace
}  // namespace brindlemar
