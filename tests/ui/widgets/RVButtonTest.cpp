/*
 * Drives a rewarded button with a limited number of uses, by calling its methods directly, and
 * checks three things together: the events it raises, whether the Button can be pressed, and the
 * label's "left/maximum" text. Each test boots the components it needs before spawning them, and
 * an AdManager is spawned no later than the first rewarded button. Requests are granted within the
 * call, so results are read straight after it with no waiting.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/AdManager.h"
#include "support/EngineTest.h"
#include "ui/widgets/RVButton_LimitedBySession.h"

namespace brindlemar {
namespace {

using RVButtonTest = EngineTest;

TEST_F(RVButtonTest, ALimitedButtonCountsItsUsesAndStaysSpentWhenUnlocked) {
    BootWith<AdManager, Button, Label, RVButton_LimitedBySession>();
    SceneObject& object = Spawn(R"(
        AdManager: {}
        Button: {}
        Label: {}
        RVButton_LimitedBySession: {button: ., usageCountText: ., maxUsageCount: 2})");
    // Found through its base type, so the test goes through the interface that callers of any
    // rewarded button use.
    RVButton& reward = *object.Get<RVButton>();
    const Button& button = *object.Get<Button>();
    std::string heard;
    // Both listeners append to one string, which checks their order as well as that each ran once.
    reward.Listen(reward.onRVAsked, [&heard] { heard += "asked "; });
    reward.Listen(reward.onRVSuccess, [&heard] { heard += "granted"; });

    reward.OnRVButton();
    EXPECT_EQ(heard, "asked granted");
    EXPECT_EQ(object.Get<Label>()->Text(), "1/2");

    // With a use left, locking and unlocking must bring the button back.
    reward.SetLocked(true);
    EXPECT_FALSE(button.IsInteractable());
    reward.SetLocked(false);
    EXPECT_TRUE(button.IsInteractable());

    // This spends the last use, so the same unlocking must now leave the button disabled.
    reward.OnRVButton();
    reward.SetLocked(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(object.Get<Label>()->Text(), "0/2");
}

TEST_F(RVButtonTest, ALimitedButtonShowsWhatIsLeftOfItsMaximum) {
    BootWith<AdManager, Button, Label, RVButton_LimitedBySession>();
    // One AdManager serves the buttons of all three cases, so it is spawned outside the loop.
    Spawn("AdManager: {}");
    struct Case {
        int maxUsageCount;
        std::string before, after;
        bool isInteractableAfter;
    };
    // A maximum of 0 is spent from the start, 1 is spent by the single request, and 3 still has 2
    // left after it.
    for (const Case& test : {Case{0, "0/0", "0/0", false}, Case{1, "1/1", "0/1", false}, Case{3, "3/3", "2/3", true}}) {
        SCOPED_TRACE(test.maxUsageCount);
        // The doubled braces are fmt's escape for the literal braces of the YAML.
        SceneObject& object = Spawn(fmt::format(R"(
            Button: {{}}
            Label: {{}}
            RVButton_LimitedBySession: {{button: ., usageCountText: ., maxUsageCount: {}}})",
                                                test.maxUsageCount));
        int granted = 0;
        RVButton& reward = *object.Get<RVButton>();
        reward.Listen(reward.onRVSuccess, [&granted] { ++granted; });
        EXPECT_EQ(object.Get<Label>()->Text(), test.before);
        EXPECT_EQ(object.Get<Button>()->IsInteractable(), test.maxUsageCount > 0);

        // Called directly, this does not depend on the Button being pressable, so with a maximum
        // of 0 the reward itself must refuse: nothing is granted and the text stays "0/0".
        reward.OnRVButton();
        EXPECT_EQ(object.Get<Label>()->Text(), test.after);
        EXPECT_EQ(object.Get<Button>()->IsInteractable(), test.isInteractableAfter);
        EXPECT_EQ(granted, test.maxUsageCount > 0 ? 1 : 0);
    }
}

TEST_F(RVButtonTest, AButtonLeftToItsOwnerKeepsTheScenesStateUntilItIsTouched) {
    BootWith<AdManager, Button, Label, RVButton_LimitedBySession>();
    SceneObject& object = Spawn(R"(
        AdManager: {}
        Button: {interactable: false}
        Label: {text: "-"}
        RVButton_LimitedBySession: {manualInit: true, button: ., usageCountText: ., maxUsageCount: 2})");
    // With `manualInit` the disabled state and the "-" from the scene survive spawning, although
    // two uses are left.
    EXPECT_FALSE(object.Get<Button>()->IsInteractable());
    EXPECT_EQ(object.Get<Label>()->Text(), "-");

    // The first call from the owner brings both up to date: the button is enabled and the label
    // shows the full count.
    object.Get<RVButton>()->SetLocked(false);
    EXPECT_TRUE(object.Get<Button>()->IsInteractable());
    EXPECT_EQ(object.Get<Label>()->Text(), "2/2");
}

}  // namespace
}  // namespace brindlemar
