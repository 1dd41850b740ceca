#pragma once

#include <gmock/gmock.h>

#include "playtest/Playtest.h"

namespace brindlemar {

/// The whole game on 1 March 2026 at noon, with the quests and the wheel open to the player.
class DailyTest : public testing::Test {
protected:
    static constexpr std::string_view kClaim = "DailyQuestUI.OnClaimButton";
    static constexpr std::string_view kRequest = "RVButton.OnRVButton";
    static constexpr std::string_view kFreeSpin = "WheelOfFortunePopup.SpinWheel";
    static constexpr std::string_view kChest = "WeeklyRewardUI.OnButtonTap";

    using Saved = std::map<std::string, std::variant<int, std::string>>;

    void Boot(Saved saved = {}, std::string remoteConfig = R"({"WheelOfFortune": {"enableSystem": true}})");
    void TearDown() override { EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty()); }

    /// Taps, and lets the screen settle.
    void Press(std::string_view handler, int index = 0);
    void OpenQuests() { Press("PreparationView.OnDailyQuestButton"); }
    void CloseQuests() { Press("DailyQuestPopup.OnCloseButton"); }
    void OpenWheel() { Press("WheelOfFortuneButton.OnButtonTap"); }
    void CloseWheel() { Press("WheelOfFortunePopup.OnCloseButtonClick"); }
    /// Returns how many announcements there were.
    int AcknowledgePopups();
    void SetClock(std::string_view time);
    void Restart();

    Preferences& Store() { return m_Game->Machine().GetPreferences(); }
    /// The keys of the day's quests, by slot.
    std::vector<std::string> Quests();
    /// Buttons on show that call the handler, and would answer a tap.
    static int Offered(std::string_view handler);
    static std::vector<std::string> Texts();
    static bool HasBadge(std::string_view menuButton);

    std::optional<Playtest> m_Game;
};

}  // namespace brindlemar
