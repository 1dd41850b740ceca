/*
 * Checks how an animator moves between the states of an animation set, and how its poses reach the
 * screen. The earlier tests write a small set to the content, spawn an animator on it, let time
 * run and read the offset of one part, the dial. The later ones draw real pictures and look at
 * single points, to see limbs and child objects displaced. The last one reads the game's own art
 * and checks that its sets are whole.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/content/Content.h"
#include "platform/Paths.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

class AnimatorTest : public DrawingTest {
protected:
    // Triggers may name a state directly, as Attack does, or go through the triggers table, as
    // Wait does. Attack moves the dial in x and Idle in y, so a reading shows which state is at
    // work.
    AnimatorTest() {
        Write("data/rigs/test.yaml", R"(
type: AnimationSet
start: Idle
triggers: {Wait: Idle}
grounded: [shadow]
states:
  Idle: {loop: true, fade: 0.2, tracks: {dial: {y: {wave: 1}}}}
  Attack: {length: 0.5, next: Idle, fade: 0, tracks: {dial: {x: [0: 0, 1: 100]}}}
  Death: {length: 0.1, final: true, tracks: {dial: {x: -7}}}
  Raise: {fade: 0, tracks: {root: {x: 100}, arm: {angle: 90}, Badge: {x: 200}}})");
    }

    Animator& SpawnAnimator() { return *Spawn("Animator: {set: rigs/test}").Get<Animator>(); }
    static Vec2 Dial(const Animator& animator) { return animator.PoseOf("dial").offset; }
};

TEST_F(AnimatorTest, AnActionPlaysOnceAndFadesBackIntoTheLoop) {
    Animator& animator = SpawnAnimator();
    animator.SetTrigger("Attack");
    Seconds(0.25f);
    // Attack eases from 0 to 100 in 0.5 seconds, so 0.25 is halfway. The next reading comes 0.6
    // seconds in: 0.1 past the end, and thus halfway through the 0.2 second fade of Idle, with x
    // at 50 again on its way to 0.
    EXPECT_NEAR(Dial(animator).x, 50, 0.1f);
    Seconds(0.35f);
    EXPECT_NEAR(Dial(animator).x, 50, 0.1f);

    Seconds(0.15f);
    // Idle has now run for 0.25 seconds, where its wave peaks at 1. Asking for the state that
    // already plays must not restart it, or y would drop back to 0.
    animator.SetTrigger("Wait");
    animator.Play("Idle");
    EXPECT_EQ(Dial(animator).x, 0);
    EXPECT_NEAR(Dial(animator).y, 1, 0.01f) << "the loop started again";
}

TEST_F(AnimatorTest, ScrubbingHoldsAStatePastItsOwnLength) {
    Animator& animator = SpawnAnimator();
    // Attack is only 0.5 seconds long, yet 201 frames pass. The animator must neither go on to
    // Idle nor advance by itself: the share given to Play alone sets the pose, so 0.5 gives 50 and
    // 0.25 gives about 15.6.
    for (int frame = 0; frame <= 200; ++frame) {
        Frames(1);
        const float t = frame / 200.f;
        animator.Play("Attack", t);
        ASSERT_NEAR(Dial(animator).x, 100 * t * t * (3 - 2 * t), 0.1f) << t;
    }
}

TEST_F(AnimatorTest, SpeedAndPauseHoldThePose) {
    Animator& animator = SpawnAnimator();
    Animator& inRealTime = *Spawn("Animator: {set: rigs/test, clock: Real}").Get<Animator>();
    animator.SetTrigger("Attack");
    Seconds(0.15f);
    animator.SetSpeed(0);
    Seconds(0.85f);
    animator.SetSpeed(2);
    Seconds(0.05f);
    Time::SetScale(0);
    Seconds(0.7f);

    // Attack has advanced 0.15 seconds at speed 1, none at speed 0 and 0.1 at speed 2, which makes
    // 0.25, its halfway point. The animator on the real clock ignores the scale of 0 and has run
    // for 1.75 seconds, where the wave is at its lowest.
    EXPECT_NEAR(Dial(animator).x, 50, 0.1f);
    EXPECT_NEAR(Dial(inRealTime).y, -1, 0.01f);
}

TEST_F(AnimatorTest, AFinalStateEndsOnlyByPlayOrReuse) {
    Animator& animator = SpawnAnimator();
    animator.SetTrigger("Death");
    // Wait would lead to Idle, but a final state lets no trigger end it. Play does end it, and so
    // does switching the object off and on, as happens when it is reused.
    animator.SetTrigger("Wait");
    Seconds(1);
    EXPECT_EQ(Dial(animator).x, -7);

    animator.Play("Attack", 0.5f);
    EXPECT_NEAR(Dial(animator).x, 50, 0.1f);

    animator.SetTrigger("Death");
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    Seconds(1);
    EXPECT_EQ(Dial(animator).x, 0);

    // An unknown trigger is a complaint to collect, not an exception. The test has to take it and
    // match its text.
    animator.SetTrigger("Dance");
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("Dance")));
}

TEST_F(AnimatorTest, LimbsFollowTheirParentsAndMirrorWithTheFacing) {
    // The hand comes before its parent, the arm, so parents must be found whatever their order in
    // the picture.
    const std::string limbs = R"(<g fill="#00f">
      <g id="shadow" data-pivot="100 100"><rect x="90" y="90" width="20" height="20" fill="#0f0"/></g>
      <g id="hand" data-pivot="180 100" data-parent="arm"><rect x="170" y="90" width="20" height="20" fill="#f00"/></g>
      <g id="arm" data-pivot="100 100"><rect x="130" y="90" width="20" height="20"/></g></g>)";
    WriteArt("right", {200, 200}, R"(data-plan="test" data-facing="right")", limbs);
    WriteArt("left", {200, 200}, R"(data-plan="test")", limbs);
    Spawn("Camera: {}");

    SceneObject& inWorld = Spawn("{Rig: {art: right}, Animator: {}}");
    EXPECT_EQ(LookAcross({0, 40, 80}), "gbr");
    inWorld.Get<Animator>()->SetTrigger("Raise");
    // Raise shifts the root by 100 and turns the arm by 90 degrees, carrying the hand with it to
    // (100, 80). The grounded shadow stays at the origin, and the flash leaves its colour alone
    // too.
    EXPECT_EQ(Look({{0, 0}, {100, 40}, {100, 80}, {80, 0}}), "gbr.");
    inWorld.Get<Rig>()->Flash();
    EXPECT_EQ(Look({{0, 0}, {100, 40}}), "gw");
    inWorld.SetActive(false);

    Spawn("{position: [540, 960], Screen: {}, Rig: {art: left}, Animator: {}}").Get<Animator>()->SetTrigger("Raise");
    // Art that faces left gets the same pose mirrored: the shift becomes -100 and the arm turns
    // the other way, to point down.
    EXPECT_EQ(Look({{0, 0}, {-100, -40}, {-100, -80}}), "gbr");
}

TEST_F(AnimatorTest, PlainObjectsAreDrawnDisplacedWithTheirChildren) {
    SceneObject& screen = Spawn(R"(
position: [540, 960]
Screen: {}
Animator: {set: rigs/test}
children: [{name: Badge, children: [{SpriteRenderer: {sprite: white}}]}])");
    screen.Get<Animator>()->SetTrigger("Raise");

    // The root's 100 and the badge's 200 add up to 300. Only the drawing is displaced, so the
    // badge's own position must stay zero.
    EXPECT_EQ(LookAcross({0, 200, 300}), "..w");
    EXPECT_EQ(screen.Find("Badge")->LocalPosition(), Vec3());
}

TEST_F(AnimatorTest, EveryFigureOfTheGameLoadsWithAllItsStates) {
    const std::filesystem::path art = Paths::ContentFolder() / "art";
    int figures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.path().extension() != ".svg") continue;
        const std::string path = file.path().lexically_relative(art).replace_extension();
        const AnimationSet* set = RigModel(path).Animations();
        // Art without a Move state is not taken for a figure. The count at the end keeps the test
        // from passing when no figure was found at all.
        if (!set || !set->FindState("Move")) continue;
        ++figures;
        for (const char* state : {"Idle", "Attack", "Hit", "Death", "Stomp", "Cast", "Jump", "Spawn", "Victory"}) {
            EXPECT_TRUE(set->FindState(state)) << path << " lacks " << state;
        }
    }
    EXPECT_GT(figures, 0);
}

}  // namespace
}  // namespace brindlemar
