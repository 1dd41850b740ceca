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
    RVButton& reward = *object.Get<RVButton>();
    const Button& button = *object.Get<Button>();
    std::string heard;
    reward.Listen(reward.onRVAsked, [&heard] { heard += "asked "; });
    reward.Listen(reward.onRVSuccess, [&heard] { heard += "granted"; });

    reward.OnRVButton();
    EXPECT_EQ(heard, "asked granted");
    EXPECT_EQ(object.Get<Label>()->Text(), "1/2");

    reward.SetLocked(true);
    EXPECT_FALSE(button.IsInteractable());
    reward.SetLocked(false);
    EXPECT_TRUE(button.IsInteractable());

    reward.OnRVButton();
    reward.SetLocked(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(object.Get<Label>()->Text(), "0/2");
}

}  // namespace
}  // namespace brindlemar
