#include "support/DailyTest.h"

#include "playtest/Sight.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {

void DailyTest::Boot(Saved saved, std::string remoteConfig) {
    saved.insert({{"TutoTrigger", 1}, {"TutoDone", 1}});
    saved.insert({{"Feature_DailyQuests_Unlock", 1}, {"Feature_WheelOfFortune_Unlock", 1}});
    const auto prepare = [&saved](Preferences& store) {
        for (const auto& [key, value] : saved) {
            if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
    };
    m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig), .prepare = prepare});
    m_Game->Wait(0.5f);
}

void DailyTest::Press(std::string_view handler, int index) {
    EXPECT_TRUE(m_Game->Tap(handler, index)) << handler;
    m_Game->Wait(0.5f);
}

int DailyTest::AcknowledgePopups() {
    int count = 0;
    for (; Offered("InfoPopup.OnOkButton") > 0; ++count) Press("InfoPopup.OnOkButton");
    return count;
}

void DailyTest::SetClock(std::string_view time) {
    m_Game->SetClock(*LocalTime::Parse(time));
    m_Game->Step();
}

void DailyTest::Restart() {
    m_Game->Restart();
    m_Game->Wait(0.5f);
}

std::vector<std::string> DailyTest::Quests() {
    std::vector<std::string> keys;
    for (int slot = 0; Store().Has("DailyQuest_" + std::to_string(slot)); ++slot) {
        keys.push_back(Store().GetString("DailyQuest_" + std::to_string(slot)));
    }
    return keys;
}

int DailyTest::Offered(std::string_view handler) {
    return static_cast<int>(std::ranges::count_if(Sight::Buttons(), [handler](const Sight::SeenButton& button) {
        return button.handler == handler && button.isEnabled && !button.isCovered;
    }));
}

std::vector<std::string> DailyTest::Texts() {
    std::vector<std::string> texts;
    for (const Sight::SeenText& seen : Sight::Texts()) texts.push_back(seen.text);
    return texts;
}

bool DailyTest::HasBadge(std::string_view menuButton) {
    return PreparationView::Instance()->Object().Find(menuButton)->Find("Badge")->IsActive();
}

}  // namespace brindlemar
