/*
 * Checks how pointer events sent by the platform reach the on-screen components and the
 * `InputManager`. The fixture spawns one object that follows the pointer and one that notes taps,
 * and `Send` delivers an event and then runs a frame, so that the components have acted on it
 * before a test looks at their positions.
 */
#include "engine/Input.h"
#include "engine/Viewport.h"
#include "run/input/InputManager.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

class InputKitTest : public FoundationTest {
protected:
    InputKitTest() {
        Spawn("{name: Input, InputManager: {}}");
        Spawn("{name: Follower, PositionController: {positionType: SCREEN_PERCENT}, Player_Position: {}}");
        Spawn("{name: Tapper, TapController: {positionType: SCREEN_PERCENT}, Player_Tap: {}}");
        Frames(1);
    }

    void Send(InputEvent::Kind kind, Vec2 point) {
        // Tests speak in viewport points, but the platform reports window points, so the point is
        // converted back first.
        m_Platform.Send({kind, Viewport::Fit().ToWindow(point)});
        Frames(1);
    }

    static Vec2 PlaceOf(std::string_view name) { return Scenes::Root().Find(name)->Position(); }
};

TEST_F(InputKitTest, AFollowerCountsBothAxesInWidthsAndATapperInItsOwnSide) {
    Send(InputEvent::Kind::PointerDown, Viewport::Size() * Vec2{0.5f, 0.25f});
    const Vec2 size = Viewport::Size();
    const Vec2 pointer = Input::PointerPosition();
    // In a viewport of 1000 by 2000, a press at (500, 500) puts the follower at (0.5, 0.5) and the
    // tapper at (0.5, 0.25).
    EXPECT_LT(glm::distance(PlaceOf("Follower"), pointer / size.x), 1e-4f);
    EXPECT_LT(glm::distance(PlaceOf("Tapper"), pointer / size), 1e-4f);
    EXPECT_LT(glm::distance(PlaceOf("Tapper"), {0.5f, 0.25f}), 1e-3f);

    Send(InputEvent::Kind::PointerMove, size * Vec2{0.75f, 0.25f});
    EXPECT_LT(glm::distance(PlaceOf("Follower"), Input::PointerPosition() / size.x), 1e-4f);
    EXPECT_LT(glm::distance(PlaceOf("Tapper"), {0.5f, 0.25f}), 1e-3f) << "a tap is its press alone";
    Send(InputEvent::Kind::PointerUp, size * Vec2{0.75f, 0.25f});
}

TEST_F(InputKitTest, WithInputOffNothingMovesAndThePositionKeepsItsLastValue) {
    InputManager& input = *InputManager::Instance();
    // A full press at the centre gives the values to be kept, and the later events go elsewhere,
    // so one that got through would show.
    Send(InputEvent::Kind::PointerDown, Viewport::Size() * 0.5f);
    Send(InputEvent::Kind::PointerUp, Viewport::Size() * 0.5f);
    const Vec2 kept = input.TouchPosition();
    const Vec2 follower = PlaceOf("Follower");

    input.EnableInputs(false);
    Send(InputEvent::Kind::PointerDown, Viewport::Size() * 0.1f);
    Send(InputEvent::Kind::PointerMove, Viewport::Size() * 0.2f);
    Send(InputEvent::Kind::PointerUp, Viewport::Size() * 0.2f);
    EXPECT_EQ(input.TouchPosition(), kept);
    EXPECT_EQ(PlaceOf("Follower"), follower);
    EXPECT_LT(glm::distance(PlaceOf("Tapper"), {0.5f, 0.5f}), 1e-3f);

    // Input is still off here: a position that is set directly gets through all the same.
    input.SetTouchPosition({7, 9});
    EXPECT_EQ(input.TouchPosition(), Vec2(7, 9));
}

}  // namespace
}  // namespace brindlemar
