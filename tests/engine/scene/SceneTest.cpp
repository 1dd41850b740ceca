/*
 * Spawns small scenes whose probes log their hooks as "object.hook", then compares the log with
 * the expected order. A probe writes to the diary shared through the current engine and then runs
 * the reaction registered under that entry, which lets a test change the scene from inside a hook.
 * Tests empty the diary between steps, so an expectation covers just what happened since the last
 * emptying. The final tests leave probes aside and check handles, transforms and pointer input.
 */
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

/// What the probes of a test saw, as "object.hook", and what they are to do on seeing it.
struct Diary {
    std::vector<std::string> entries;
    std::map<std::string, std::function<void(SceneObject&)>> reactions;

    static Diary& Get() { return Engine::Current().Shared<Diary>(); }
    // Hands over the entries and leaves the list empty.
    static std::vector<std::string> Take() { return std::exchange(Get().entries, {}); }
};

class Probe : public Component {
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnActivate() override { Note("on"); }
    void OnDeactivate() override { Note("off"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

    // The entry is written before the reaction runs, so hooks set off by the reaction are listed
    // after their cause. The reaction is copied out of the map and keeps running even if the map
    // changes meanwhile. Looking up an entry without a reaction inserts an empty function, which
    // tests as false.
    void Note(const std::string& hook) {
        const std::string entry = Object().Name() + "." + hook;
        Diary::Get().entries.push_back(entry);
        if (const auto reaction = Diary::Get().reactions[entry]) reaction(Object());
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { BootWith<Probe>(); }

    const std::string m_Family = "{name: a, Probe: {}, children: [{name: b, Probe: {}}]}";
};

TEST_F(SceneTest, HooksComeInOrderParentsFirst) {
    // Waking and activation happen inside the spawn, with the parent finishing both before its
    // child begins; starts wait for the first frame and all precede the frame hooks.
    const Handle<SceneObject> parent = &Spawn(m_Family);
    EXPECT_THAT(Diary::Take(), ElementsAre("a.wake", "a.on", "b.wake", "b.on"));
    Frames(1);
    EXPECT_THAT(Diary::Take(), ElementsAre("a.start", "b.start", "a.frame", "b.frame", "a.late", "b.late"));

    parent->Find("b")->Destroy();
    parent->Destroy();
    // Destroying takes effect at the end of the frame: the handle still holds here, both objects
    // get one more round of frame hooks, and both are switched off before either is destroyed.
    EXPECT_TRUE(parent);
    Frames(1);
    EXPECT_THAT(Diary::Take(),
                ElementsAre("a.frame", "b.frame", "a.late", "b.late", "b.off", "a.off", "b.destroy", "a.destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(SceneTest, AnObjectThatHidesItselfOnWakingHoldsBackItsStartAndItsChildren) {
    Diary::Get().reactions["a.wake"] = [](SceneObject& self) { self.SetActive(false); };
    SceneObject& screen = Spawn(m_Family);
    Frames(2);
    // Neither "a.on" nor "a.off" is logged, and the child does not even wake while its parent is
    // hidden.
    EXPECT_THAT(Diary::Take(), ElementsAre("a.wake"));

    screen.SetActive(true);
    // The parent is not woken a second time.
    EXPECT_THAT(Diary::Take(), ElementsAre("a.on", "b.wake", "b.on"));
}

TEST_F(SceneTest, HooksMayChangeTheSceneWhileItIsBeingWalked) {
    Spawn(m_Family);
    Frames(1);
    Diary::Take();
    Diary::Get().reactions["a.frame"] = [this](SceneObject& self) {
        self.Find("b")->SetActive(false);
        Spawn("{name: c, Probe: {}}");
    };
    Frames(1);
    // The child switched off in mid-walk loses its frame and late hooks. The newcomer wakes at
    // once and starts at the end of this frame, but gets no frame hook until the next.
    EXPECT_THAT(Diary::Take(), ElementsAre("a.frame", "b.off", "c.wake", "c.on", "a.late", "c.start"));
}

TEST_F(SceneTest, SwitchingOffAndOnDoesNotDoubleTheFrameHook) {
    SceneObject& object = Spawn("{name: a, Probe: {}}");
    Frames(1);
    object.SetActive(false);
    object.SetActive(true);
    Diary::Take();
    Frames(1);
    EXPECT_THAT(Diary::Take(), ElementsAre("a.frame", "a.late"));
}

TEST_F(SceneTest, ALoadAskedForInsideAHandlerWaitsForTheEndOfTheFrame) {
    Write("scenes/Next.yaml", "{name: next, Probe: {}}");
    const Handle<SceneObject> old = &Spawn("{name: old, Probe: {}}");
    const Handle<SceneObject> kept = &Spawn("{name: kept}");
    // It has no probe, so it adds nothing to the diary.
    kept->KeepAcrossScenes();
    Event<> event;
    old->Get<Probe>()->Listen(event, [] { Scenes::Load("Next"); });
    Frames(1);
    Diary::Take();

    // The load is requested during the frame hook, yet the old scene still gets its late hook
    // before it is torn down and the next one wakes.
    Diary::Get().reactions["old.frame"] = [&event](SceneObject&) { event.Raise(); };
    Frames(1);
    EXPECT_THAT(Diary::Take(),
                ElementsAre("old.frame", "old.late", "old.off", "old.destroy", "next.wake", "next.on", "next.start"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);

    // The listener belonged to the destroyed probe, so raising the event again must not load the
    // scene a second time; a second load would show up as more wake entries.
    event.Raise();
    Frames(1);
    EXPECT_THAT(Diary::Take(), ElementsAre("next.frame", "next.late"));
}

TEST_F(SceneTest, AHandleDoesNotMistakeANewcomerForItsTarget) {
    const Handle<SceneObject> gone = &Spawn("{name: a}");
    gone->Destroy();
    Frames(1);
    Spawn("{name: b}");
    EXPECT_FALSE(gone);
    // Testing such a handle is allowed, but going through it ends the process with this message.
    // The death test does that in a child process.
    EXPECT_DEATH(gone->Name(), "its target is gone");
}

TEST_F(SceneTest, WorldPositionsFollowAncestorsAndReparenting) {
    SceneObject& parent = Spawn("{position: [10, 0], angle: 90, scale: 2, children: [{name: b, position: [1, 0]}]}");
    SceneObject& child = *parent.Find("b");
    // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's 10 to (10, 2).
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 0)), 1e-5);

    parent.SetLocalPosition({});
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 2, 0)), 1e-5);
    // World (-4, 0) becomes local (0, 2) once the turn and the scale are undone. Losing the parent
    // keeps the local position, which then counts as the world position.
    child.SetPosition({-4, 0, 0});
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 2, 0)), 1e-5);
}

TEST_F(SceneTest, TheQuickestTapIsAPressAndThenARelease) {
    // Both events arrive before one frame, but the release is held back to the next so that the
    // press can be seen.
    m_Platform.Send({InputEvent::Kind::PointerDown, {100, 900}});
    m_Platform.Send({InputEvent::Kind::PointerUp, {110, 900}});
    Frames(1);
    EXPECT_TRUE(Input::WasPointerPressed() && !Input::WasPointerReleased());
    // Still the point of the press: x is doubled, and y is counted from the bottom, (960 - 900) *
    // 2 = 120.
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 120));
    Frames(1);
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
}

}  // namespace
}  // namespace brindlemar
