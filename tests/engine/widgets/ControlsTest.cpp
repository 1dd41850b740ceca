/*
 * Builds controls from short scene texts, sends them pointer, wheel and key events, and checks
 * what they report and where they end up. Points are in screen units, with the middle of the 1080
 * by 1920 screen at (540, 960) and y growing upwards. Tapped buttons add their names to one
 * string, which is emptied after each read, so an empty result means that no button took the tap.
 * Tests have to show their controls before they start watching the buttons.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetTest.h"

namespace brindlemar {
namespace {

using enum InputEvent::Kind;

const Vec2 kMiddle(540, 960);

class ControlsTest : public WidgetTest {
protected:
    /// From now on each tapped button writes its name into `m_Tapped`.
    void WatchButtons() {
        for (Button* button : Scenes::Root().GetAllBelow<Button>()) {
            button->Listen(button->onTap, [this, button] { m_Tapped += button->Object().Name(); });
        }
    }

    std::string TappedAt(Vec2 point) {
        Tap(point);
        return std::exchange(m_Tapped, {});
    }

    /// A view 400 tall on a content 2000 tall, all of it one button.
    ScrollView& ShowList() {
        Show(R"(
          - name: List
            Box: {size: 400}
            ScrollView: {content: Entry}
            children: [{name: Entry, Box: {anchor: top-stretch, size: 2000}, Button: {}}])");
        WatchButtons();
        return The<ScrollView>("List");
    }

    std::string m_Tapped;
};

TEST_F(ControlsTest, TheTopmostTakerGetsTheTap) {
    Spawn("{name: Over, Screen: {order: 1}, FadeGroup: {}, children: [{name: Top, Box: {size: 100}, Button: {}}]}");
    Show(R"(
      - {name: Back, Box: {size: 600}, Button: {}}
      - {name: Shield, Box: {size: 400}, Image: {color: "#000000", takesPointer: true}}
      - {name: Front, Box: {size: 200}, Button: {}}
      - {name: Decoration, Image: {color: "#000000"}})");
    WatchButtons();
    // Offsets go along both axes, and a box reaches half its size from the middle: 50, 100, 200
    // and 300. So 80 is past Top but on Front, and 150 is past Front but on Shield.
    EXPECT_EQ(TappedAt(kMiddle), "Top");
    EXPECT_EQ(TappedAt(kMiddle + 80.f), "Front");
    // The shield has no button but takes the pointer, so the tap does not reach Back. The
    // decoration is listed last and does not take it, so it is no obstacle to the others.
    EXPECT_EQ(TappedAt(kMiddle + 150.f), "");
    EXPECT_TRUE(Pointer::IsOverWidget());
    EXPECT_EQ(TappedAt(kMiddle + 250.f), "Back");
    EXPECT_EQ(TappedAt(kMiddle + 350.f), "");
    EXPECT_FALSE(Pointer::IsOverWidget());

    The<FadeGroup>("Over").SetInteractable(false);
    // Switched off, the group still swallows the tap; it falls through to Front once the group
    // stops blocking the pointer as well.
    EXPECT_EQ(TappedAt(kMiddle), "");
    The<FadeGroup>("Over").SetBlocksPointer(false);
    EXPECT_EQ(TappedAt(kMiddle), "Front");
    The<Button>("Front").SetInteractable(false);
    // A button that is not interactable does not pass the tap on to what lies behind it.
    EXPECT_EQ(TappedAt(kMiddle), "");
}

TEST_F(ControlsTest, APressThatLeavesTheButtonOrOutlivesItIsNoTap) {
    Show(" [{name: Buy, Box: {size: 200}, Button: {}}]");
    WatchButtons();
    Send(PointerDown, kMiddle);
    // 200 off on both axes, where the button reaches 100.
    Send(PointerUp, kMiddle + 200.f);
    Send(PointerDown, kMiddle);
    Named("Buy").Destroy();
    // Lets the destruction take effect between press and release.
    Frames(1);
    Send(PointerUp, kMiddle);
    EXPECT_EQ(m_Tapped, "");
}

TEST_F(ControlsTest, TheNearestWorldButtonIsTappedThroughTheCamera) {
    Spawn(R"(
      children:
        - {position: [1, 0, -10], Camera: {}}
        - {name: Near, position: [2, 1, 0], WorldPanel: {}, Box: {size: 100}, Button: {}}
        - {name: Far, position: [2, 1, 1], WorldPanel: {}, Box: {size: 200}, Button: {}})");
    WatchButtons();
    // The panels are one unit right of and above the camera, which puts their centre 128 from the
    // middle. Near reaches 50 from there, so 45 hits it and 55 goes past it to Far, which reaches
    // 100. Far is listed later, but the distance to the camera decides.
    EXPECT_EQ(TappedAt(kMiddle + 128.f + 45.f), "Near");
    EXPECT_EQ(TappedAt(kMiddle + 128.f + 55.f), "Far");
    EXPECT_EQ(TappedAt(kMiddle), "");
}

TEST_F(ControlsTest, ADragScrollsInsteadOfTappingAndCoastsOnWhilePaused) {
    ScrollView& list = ShowList();
    // With game time stopped, the coasting below has to run on real time.
    Time::SetScale(0);
    EXPECT_EQ(TappedAt(kMiddle), "Entry");
    EXPECT_EQ(TappedAt(kMiddle - Vec2(0, 300)), "") << "that part is clipped";

    Drag(kMiddle, kMiddle + Vec2(0, 180), 10);
    Send(PointerUp, kMiddle + Vec2(0, 180));
    const float released = list.Position();
    // 180 of 1600 is about 0.11; the tolerance leaves room for the part of the drag used up before
    // scrolling begins.
    EXPECT_NEAR(released, 0.1f, 0.02f);
    Frames(5);
    EXPECT_GT(list.Position(), released + 0.02f);
    EXPECT_EQ(TappedAt(kMiddle), "") << "a press only catches a list in flight";
}

TEST_F(ControlsTest, AListGivesAtItsEndsAndComesBack) {
    ScrollView& list = ShowList();
    Drag(kMiddle, kMiddle - Vec2(0, 300), 10);
    // The list is already at its top, so 300 of drag pulls it only 50 to 150 past the end.
    EXPECT_THAT(1160 - EdgesOf("Entry")[3], testing::AllOf(testing::Gt(50), testing::Lt(150)));
    Send(PointerUp, kMiddle - Vec2(0, 300));
    Seconds(1);
    EXPECT_EQ(EdgesOf("Entry")[3], 1160);

    // The wheel event carries no point on the list, so the pointer is moved there first.
    Send(PointerMove, kMiddle);
    m_Platform.Send({Wheel, {0, -2}});
    Seconds(3);
    // Two steps of the wheel move the content by about 320 of 1600.
    EXPECT_NEAR(list.Position(), 0.2f, 0.01f);

    list.SetPosition(1);
    The<Box>("Entry").SetHeight(3000);
    Frames(1);
    // A list at its end stays there when the content grows; keeping the old offset of 1600 would
    // put the lower edge at 1160 + 1600 - 3000 = -240.
    EXPECT_EQ(EdgesOf("Entry")[1], 760);
}

TEST_F(ControlsTest, AToggleTellsOfTapsOnly) {
    Show(" [{template: ui/toggle}]");
    Toggle& toggle = The<Toggle>("Toggle");
    std::vector<bool> told;
    toggle.Listen(toggle.onChanged, [&](bool on) { told.push_back(on); });
    toggle.SetOn(true);
    EXPECT_TRUE(Named("On").IsActive());
    Tap(kMiddle);
    Seconds(0.3f);
    // Setting the value from code told nobody; the one entry comes from the tap that switched it
    // off.
    EXPECT_THAT(told, testing::ElementsAre(false));
    EXPECT_EQ(The<Box>("Knob").AnchoredPosition().x, -42);
}

TEST_F(ControlsTest, AFieldTakesTypingFromATapUntilItIsSubmitted) {
    Show(" [{template: ui/input-field, with: {numeric: true, text: '75'}}]");
    InputField& field = The<InputField>("Input");
    std::string submitted;
    field.Listen(field.onSubmitted, [&](const std::string& text) { submitted = text; });
    const auto enter = [&](InputEvent::Kind kind, const char* text) {
        m_Platform.Send({.kind = kind, .text = text});
        Frames(1);
    };
    // Ignored, because the field has not been tapped yet.
    enter(Text, "1");
    Tap(kMiddle);
    enter(KeyDown, "Backspace");
    // Backspace has left "7"; of this text just the digits 2 and 3 are taken, which gives "723".
    enter(Text, "é2-x3");
    // A tap outside the field submits it, so the "4" that follows is ignored.
    Tap({10, 10});
    enter(Text, "4");
    EXPECT_EQ(submitted, "723");
    EXPECT_EQ(field.Text(), "723");
}

}  // namespace
}  // namespace brindlemar
