/*
 * Spawns animation components from YAML, steps the clock and reads the scale, sprite or pose they
 * have reached. Setting the time scale to 0 separates the two clocks: widget animations must go on
 * while sprites in the world and timed destruction wait. Time adds up across the steps of a test,
 * so changing one wait shifts the expectations after it.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/math/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

using WidgetAnimationsTest = FoundationTest;

TEST_F(WidgetAnimationsTest, APauseHoldsTheWorldsEffectsButNotTheScreens) {
    const SceneObject& pulse = Spawn("PulseAnimUI: {playOnEnable: true, scaleFactor: 3, curve: linear}");
    const Image& image =
        *Spawn("{Image: {}, UISpriteAnim: {image: ., playOnEnable: true, frames: [icons/coin, icons/gem]}}")
             .Get<Image>();
    const SpriteRenderer& sprite = *Spawn(
                                        "{SpriteRenderer: {sprite: icons/star}, SpriteAnim: {spriteRenderer: ., "
                                        "frameDuration: 0.4, sprites: [icons/coin, icons/gem]}}")
                                        .Get<SpriteRenderer>();
    // A handle can be asked whether its object still exists; a reference would dangle once the
    // object is gone.
    const Handle<SceneObject> fleeting = &Spawn("SelfDestroy: {}");

    Time::SetScale(0);
    Seconds(0.75f);
    // Three quarters of the way from 1 to 3 is 2.5.
    EXPECT_NEAR(pulse.LocalScale().x, 2.5f, 0.01f);
    EXPECT_EQ(image.GetSprite().Path(), "icons/gem");
    // At 0.4 s a frame the sprite would have moved on by now, had the pause not held it.
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/coin");
    Seconds(1);
    // The pulse has ended at its original scale, while the image keeps its last frame.
    EXPECT_EQ(pulse.LocalScale().x, 1);
    EXPECT_EQ(image.GetSprite().Path(), "icons/gem");

    Time::SetScale(1);
    Seconds(0.5f);
    // Game time runs from here: 0.5 s is past the first frame's 0.4 s.
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/gem");
    EXPECT_TRUE(fleeting);
    Seconds(0.6f);
    // At 1.1 s the sprite is in its third slot, 0.8 s to 1.2 s, which wraps round to the first of
    // its two frames.
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/coin");
    EXPECT_FALSE(fleeting);
}

TEST_F(WidgetAnimationsTest, FramesShareTheirPassAndABeatingPulseStopsWhereItIs) {
    Time::SetScale(0);
    Seconds(0.3f);
    const SceneObject& beat =
        Spawn("PulseAnimUI: {playOnEnable: true, exeOnUpdate: true, scaleFactor: 3, curve: linear}");
    const Image& image = *Spawn(
                              "{Image: {}, UISpriteAnim: {image: ., playOnEnable: true, duration: 1, frames: "
                              "[icons/coin, icons/gem, icons/clock, icons/heart]}}")
                              .Get<Image>();
    std::vector<std::string> shown;
    // Four frames share a pass of 1 s, 0.25 s each. Starting 0.1 s in puts the readings at 0.1,
    // 0.35, 0.6 and 0.85 s, clear of the changes.
    Seconds(0.1f);
    for (int quarter = 0; quarter < 4; ++quarter, Seconds(0.25f)) shown.emplace_back(image.GetSprite().Path());
    EXPECT_THAT(shown, testing::ElementsAre("icons/coin", "icons/gem", "icons/clock", "icons/heart"));

    Seconds(1);
    const float last = beat.LocalScale().x;
    // Three tenths of the way from 1 to 3 is 1.6, so the pulse has stopped in mid-beat and not at
    // either end.
    EXPECT_NEAR(last, 1.6f, 0.1f);
    Seconds(0.5f);
    // Compared exactly, since a pulse still beating would have moved in half a second.
    EXPECT_EQ(beat.LocalScale().x, last);
}

TEST_F(WidgetAnimationsTest, CopiesOfALoopStartAtPointsOfTheirOwn) {
    const std::string animator =
        "Animator: {set: {start: Slide, states: {Slide: {length: 1, loop: true, fade: 0, tracks: {root: {x: [0: 0, 1: "
        "100]}}}}}}";
    // The root slides from 0 to 100 over the loop, so its x just after spawning tells the starting
    // point in hundredths of the loop.
    const auto start = [this](const std::string& yaml) {
        return RoundToInt(Spawn(yaml).Get<Animator>()->PoseOf(AnimationSet::kRoot).offset.x);
    };
    // Without AnimatorRandomize the loop starts at its beginning.
    EXPECT_EQ(start("{" + animator + "}"), 0);
    std::set<int> starts;
    for (int copy = 0; copy < 4; ++copy)
        starts.insert(start("{" + animator + ", AnimatorRandomize: {animator: ., stateName: Slide}}"));
    // A set drops duplicates, so four entries mean that no two copies share a starting point.
    EXPECT_EQ(starts.size(), 4u);
}

}  // namespace
}  // namespace brindlemar
