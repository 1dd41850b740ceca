#include "engine/widgets/Button.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

/// How a control shows whether it takes taps.
class ControlLookTest : public DrawingTest {};

TEST_F(ControlLookTest, AButtonLooksPressableOnlyWhileItTakesTaps) {
    SceneObject& screen = Spawn(R"(
Screen: {}
Box: {}
children:
  - {name: Button, Box: {size: 200}, Image: {sprite: white}, Button: {}})");
    Button& button = *screen.Find("Button")->Get<Button>();
    EXPECT_EQ(LookAcross({0}), "w");

    button.SetInteractable(false);
    EXPECT_EQ(LookAcross({0}), "?");
    button.SetInteractable(true);

    // As when it has just taken the place of another under the finger.
    button.HoldOffTaps();
    EXPECT_FALSE(button.IsUsable());
    EXPECT_EQ(LookAcross({0}), "?");
    Seconds(0.5f);
    EXPECT_TRUE(button.IsUsable());
    EXPECT_EQ(LookAcross({0}), "w");
}

}  // namespace
}  // namespace brindlemar
