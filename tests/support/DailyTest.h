#pragma once

#include "support/GameTest.h"

namespace brindlemar {

/// The whole game with the quests and the wheel open to the player.
class DailyTest : public GameTest {
protected:
    static constexpr std::string_view kClaim = "DailyQuestUI.OnClaimButton";
    static constexpr std::string_view kRequest = "RVButton.OnRVButton";
    static constexpr std::string_view kFreeSpin = "WheelOfFortunePopup.SpinWheel";
    static constexpr std::string_view kChest = "WeeklyRewardUI.OnButtonTap";

    void Boot(Saved saved = {}, std::string remoteConfig = R"({"WheelOfFortune": {"enableSystem": true}})");

    void OpenQuests() { Tap("PreparationView.OnDailyQuestButton"); }
    void CloseQuests() { Tap("DailyQuestPopup.OnCloseButton"); }
    void OpenWheel() { Tap("WheelOfFortuneButton.OnButtonTap"); }
    void CloseWheel() { Tap("WheelOfFortunePopup.OnCloseButtonClick"); }

    /// The keys of the day's quests, by slot.
    static std::vector<std::string> Quests();
    static bool HasBadge(std::string_view menuButton);
};

}  // namespace brindlemar
