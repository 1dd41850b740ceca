/*
 * Checks the renderer by what appears at chosen points, counted from the middle of the picture,
 * with one letter for each colour and a dot where nothing is drawn. Scenes cover sorting, window
 * shapes, camera views, sprite styles, clipping and meshes. Where a scene cannot express a case, a
 * sketch calls the painter directly.
 */
#include "engine/content/Authored.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

// Lets a test hand in its own wrapping and drawing as functions. By default both do nothing, so a
// test sets only the one it needs.
class Sketch : public Drawable {
public:
    std::function<void(Painter&)> wrap = [](Painter&) {};
    std::function<void(Painter&)> draw = [](Painter&) {};

    void Wrap(Painter& painter) override { wrap(painter); }
    void Draw(Painter& painter) override { draw(painter); }
};

class RendererTest : public DrawingTest {
protected:
    // The middle of a screen 1080 wide and 1920 high, so that the painter's origin is also the
    // point that looking counts from.
    Sketch& SketchOnScreen() { return Spawn("{position: [540, 960], Screen: {}}").Add<Sketch>(); }
};

TEST_F(RendererTest, TheWorldIsSortedByDepthAndScreensCoverItByOrder) {
    Spawn(R"(
Camera: {hides: [Preview]}
children:
  - {position: [0, 0, 1], SpriteRenderer: {sprite: white, color: "#ff0000", size: 2}}
  - {position: [0, 0, 2], SpriteRenderer: {sprite: white, color: "#0000ff", size: 4}}
  - {position: [0, 0, 2], SpriteRenderer: {sprite: white, color: "#00ff00", size: 3}}
  - {layer: Preview, SpriteRenderer: {sprite: white, size: 8}}
  - {active: false, SpriteRenderer: {sprite: white, size: 8}})");
    Spawn(R"({position: [540, 960, 9], Screen: {order: 1}, SpriteRenderer: {sprite: white, size: 40}})");
    Spawn(R"({position: [540, 960], Screen: {}, SpriteRenderer: {sprite: white, color: "#ffff00"}})");

    // Red, green and blue reach 128, 192 and 256 from the middle. Red is nearest; green and blue
    // are equally deep, and the later one covers the earlier. Among screens the order decides, not
    // the depth of 9. At 300 the hidden layer or the inactive object would show if either were
    // drawn.
    EXPECT_EQ(LookAcross({0, 50, 100, 160, 220, 300}), "wyrgb.");
}

TEST_F(RendererTest, ATallerWindowKeepsTheWidthAndAWiderOneGetsBars) {
    const Camera& camera =
        *Spawn(R"({position: [3, 0], Camera: {halfHeight: 10, anchor: 0, background: "#00ff00"}})").Get<Camera>();
    Spawn("{position: [4, -9], SpriteRenderer: {sprite: white}}");

    m_Platform.Resize({540, 1200});
    Frames(1);
    // A height of 20 units over 1920 gives 96 for each unit. The point is 1 unit right of the
    // camera and 1 above its lower edge, hence 540 + 96 and 96. With an anchor of 0 that edge
    // stays put, and the taller window shows more above.
    EXPECT_EQ(camera.WorldToScreen({4, -9, 5}), Vec2(636, 96));
    EXPECT_LT(glm::distance(camera.RayThrough({636, 96}).origin, Vec3(4, -9, 0)), 1e-4f);
    EXPECT_EQ(Look({{96, 96 - 1200}, {0, 1190}}), "wg");

    m_Platform.Resize({800, 480});
    Frames(1);
    // The picture stays 1080 wide, so 530 is still inside it and 550 lies in a bar.
    EXPECT_EQ(Look({{96, 96 - 960}, {530, 0}, {550, 0}, {-550, 0}}), "wg..");
}

TEST_F(RendererTest, AViewShowsItsCamerasLayersInsideItsRectangle) {
    Camera& camera = *Spawn("{position: [100, 0], Camera: {feed: Hero, layers: [Preview]}}").Get<Camera>();
    Spawn("{position: [100, 0], layer: Preview, SpriteRenderer: {sprite: red-blue, size: 9}}");
    Spawn("{position: [100, 0], SpriteRenderer: {sprite: white}}");
    Spawn("{Screen: {}, children: [{Box: {at: [100, 0], size: 200}, CameraView: {feed: Hero}}]}");

    // The view spans 0 to 200 and shows only the Preview layer, so the white sprite at the same
    // place must not appear. With its camera disabled the view is empty.
    EXPECT_EQ(LookAcross({-10, 10, 90, 110, 190, 210}), ".rrbb.");
    camera.SetEnabled(false);
    EXPECT_EQ(LookAcross({10, 190}), "..");
}

TEST_F(RendererTest, SpritesAreSlicedTiledSlidFlippedAndFilled) {
    WriteArt("framed", {60, 60}, R"(data-slice="20 20 20 20")",
             R"(<rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#0f0"/>)");
    struct Case {
        std::string sprite;
        SpriteStyle style;
        std::string expected;
    };
    // The sprite is stretched over 256 by 128 unless a style says otherwise. Slicing keeps the red
    // border at 20 wide, and tiling fits two copies of 128. An offset of -1.25 wraps round to a
    // quarter of the width. A fill of 0.75 ends at x 64, or, going clockwise from the top, leaves
    // out the upper left quarter.
    const std::vector<Case> cases{
        {"red-blue", {}, "rrrbbb"},
        {"framed", {}, "rggggr"},
        {"red-blue", {.fit = SpriteFit::Tile}, "rrbrbb"},
        {"red-blue", {.flipX = true}, "bbbrrr"},
        {"red-blue", {.offset = {-1.25f, 0}}, "bbrrbb"},
        {"red-blue", {.fill = 0.75f}, "rrrb.."},
        {"red-blue", {.fill = 0.75f, .fillDirection = FillDirection::Clockwise}, "...bbb"},
        {"red-blue", {.fill = 0.9f, .fillDirection = FillDirection::Clockwise}, "rrrbbb"},
        {"red-blue", {.fill = 0.3f, .fillDirection = FillDirection::Anticlockwise}, "rrr..."},
        {"red-blue", {.paint = {.wash = {0, 1, 0, 1}}}, "gggggg"},
        {"red-blue", {.paint = {.tint = {0.5f, 0.5f, 0.5f}, .glow = 1}}, "rrrbbb"},
    };
    Sketch& sketch = SketchOnScreen();
    for (const Case& each : cases) {
        sketch.draw = [&](Painter& painter) {
            painter.DrawSprite(Sprite::Load(each.sprite), Bounds::Around({}, {256, 128}), each.style);
        };
        // The points lie 9 above the middle, so that they fall clearly in the upper quarters of a
        // round fill.
        EXPECT_EQ(Look({{-120, 9}, {-80, 9}, {-30, 9}, {30, 9}, {80, 9}, {120, 9}}), each.expected)
            << "case " << &each - cases.data();
    }
}

TEST_F(RendererTest, TilesMeetWithoutSeamsAtAnAwkwardScale) {
    WriteArt("strip", {301, 23}, "", R"(<rect width="301" height="23" fill="#0f0"/>)");
    // At 397 / 1080 the edges of the tiles fall between whole pixels, where gaps would show.
    // Sampling at each unit of the width would find them.
    m_Platform.Resize({397, 706});
    Frames(1);
    Spawn("Camera: {}");
    Spawn("SpriteRenderer: {sprite: strip, tiles: 4}");

    std::vector<float> xs;
    for (float x = -535; x < 535; ++x) xs.push_back(x);
    EXPECT_EQ(LookAcross(xs), std::string(xs.size(), 'g'));
}

TEST_F(RendererTest, AWrapperClipsAndFadesOnlyItsOwnSubtree) {
    SceneObject& screen = Spawn(R"(
position: [540, 960]
Screen: {}
children:
  - {name: Group, children: [{SpriteRenderer: {sprite: white, size: 400}}]}
  - {position: [300, 0], SpriteRenderer: {sprite: white}})");
    screen.Find("Group")->Add<Sketch>().wrap = [](Painter& painter) {
        painter.Clip({{0, -50}, {100, 50}});
        painter.Fade(0.5f);
    };

    // The clip cuts the group to 0 to 100, and the fade leaves white at half strength, a colour
    // without a letter of its own, so its value is checked below. The sibling at 300 keeps its
    // full white.
    EXPECT_EQ(LookAcross({-10, 50, 110, 300}), ".?.w");
    EXPECT_NEAR(PixelAt({50, 0}).g, 128, 1);
}

TEST_F(RendererTest, AMeshRepeatsItsSprite) {
    // The texture runs from 0 to 2 over a width of 400, so the sprite repeats every 200.
    const Mesh ribbon{
        {{{-200, -50, 0}, {0, 0}}, {{200, -50, 0}, {2, 0}}, {{200, 50, 0}, {2, 1}}, {{-200, 50, 0}, {0, 1}}},
        {0, 1, 2, 0, 2, 3}};
    SketchOnScreen().draw = [&](Painter& painter) { painter.DrawMesh(ribbon, Sprite::Load("red-blue"), {}); };

    EXPECT_EQ(LookAcross({-150, -50, 50, 150, 210}), "rbrb.");
}

TEST_F(RendererTest, AMissingPictureIsReportedAtItsField) {
    EXPECT_THAT([&] { Spawn("\nSpriteRenderer: {sprite: nowhere}"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("test:2.*sprite.*art/nowhere.svg")));
}

}  // namespace
}  // namespace brindlemar
