/*
 * Adds the daily quests and the wheel of fortune to the shared registry. Unlike the meta group,
 * this one takes in both the managers and the popups, buttons and effects that go with them, so a
 * change to either feature finds its types in one place.
 */
#include "app/Types.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/MenuQuests.h"
#include "meta/quests/RunQuests.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "ui/quests/DailyQuestPopup.h"
#include "ui/quests/DailyQuestUI.h"
#include "ui/quests/WeeklyRewardUI.h"
#include "ui/wheel/LilWheel.h"
#include "ui/wheel/ShineBlinker.h"
#include "ui/wheel/Slice.h"
#include "ui/wheel/WheelDisc.h"
#include "ui/wheel/WheelEffects.h"
#include "ui/wheel/WheelOfFortuneButton.h"
#include "ui/wheel/WheelOfFortunePopup.h"

namespace brindlemar {

void AddDailyTypes(TypeRegistry& types) {
    types.Add<DailyQuestManager>();
    // Ten kinds of quest, with no header named after any of them. Plain DailyQuest is not added,
    // so each new kind needs its own line.
    types.Add<DailyQuest_FinishLevels>();
    types.Add<DailyQuest_GetBlocks>();
    types.Add<DailyQuest_GetPermaCards>();
    types.Add<DailyQuest_KillEnemies>();
    types.Add<DailyQuest_MergeBlocks>();
    types.Add<DailyQuest_UnlockBlockers>();
    types.Add<DailyQuest_UnlockWeapon>();
    types.Add<DailyQuest_UpgradeCharacter>();
    types.Add<DailyQuest_UpgradeWeapon>();
    types.Add<DailyQuest_WinWaves>();
    types.Add<DailyQuestPopup>();
    types.Add<DailyQuestUI>();
    types.Add<WeeklyRewardUI>();

    types.Add<WheelOfFortuneManager>();
    types.Add<WheelOfFortunePrize>();
    // A second class beside WheelOfFortunePrize, and the only one in this half of the list without
    // a header of its own name.
    types.Add<WheelOfFortunePrizeSC>();
    types.Add<WheelOfFortuneButton>();
    types.Add<WheelOfFortunePopup>();
    types.Add<WheelDisc>();
    types.Add<WheelEffects>();
    types.Add<Slice>();
    types.Add<LilWheel>();
    types.Add<ShineBlinker>();
}

}  // namespace brindlemar
