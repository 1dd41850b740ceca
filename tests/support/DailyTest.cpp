/*
 * Opens the daily features in the save before the game boots, and reads quests and badges back
 * from the store and the menu.
 */
#include "support/DailyTest.h"

#include "ui/menu/PreparationView.h"

namespace brindlemar {

void DailyTest::Boot(Saved saved, std::string remoteConfig) {
    // Inserting keeps keys that are already there, so a test can still lock a feature.
    saved.insert({{"Feature_DailyQuests_Unlock", 1}, {"Feature_WheelOfFortune_Unlock", 1}});
    GameTest::Boot(saved, std::move(remoteConfig));
}

std::vector<std::string> DailyTest::Quests() {
    std::vector<std::string> keys;
    // Slots are counted from 0 up to the first one missing.
    for (int slot = 0; Store().Has("DailyQuest_" + std::to_string(slot)); ++slot) {
        keys.push_back(Store().GetString("DailyQuest_" + std::to_string(slot)));
    }
    return keys;
}

bool DailyTest::HasBadge(std::string_view menuButton) {
    return PreparationView::Instance()->Object().Find(menuButton)->Find("Badge")->IsActive();
}

}  // namespace brindlemar
