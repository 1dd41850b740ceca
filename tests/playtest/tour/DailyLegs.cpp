/*
 * Visits what changes by the day: the shop's offers, the quests and the wheel. The saves fix the
 * day's offers and quests by key instead of leaving them to chance, and the shop and quest legs
 * move the game's clock over kTomorrow to see a day end while its screen is open.
 */
#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"

namespace brindlemar::Legs {
namespace {

using Keys = std::vector<std::string>;

constexpr const char* kTomorrow = "2026-03-02 00:00:00";

Tourist::Save WithSlots(Tourist::Save save, const std::string& prefix, const Keys& keys) {
    // Numbers the keys from 0, so that free-gems goes to DailyOffer_0 and tokens to DailyOffer_1.
    // A slot the save already has keeps its value, since emplace does not replace. The save is a
    // copy, which lets one base serve several starts.
    for (int slot = 0; const std::string& key : keys) save.emplace(prefix + std::to_string(slot++), key);
    return save;
}

}  // namespace

void Shop(Tourist& tourist) {
    const Keys shelves[] = {
        {"free-gems", "tokens", "random-hero-cards", "hero-cards", "permanent-cards", "hero-unlock-cards"},
        {"free-tokens", "free-hero-card", "token-pile", "random-hero-card-pile", "talent", "ultimate"}};
    const Tourist::Save save{{"DailyOffer_hero-cards_0", "bram"},
                             {"DailyOffer_talent_0", "bram"},
                             {"DailyOffer_talent_1", "haggler"},
                             {"DailyOffer_ultimate_0", "bram"},
                             {"DailyOffer_ultimate_1", "ultimate-meteor"},
                             {"HardCurrency", 500},
                             {"DailyShopDateTime", kTomorrow},
                             {"DailyOffer_Unlocked", 1},
                             {"bram_Level", 6}};
    for (const Keys& offers : shelves) {
        tourist.Start(WithSlots(save, "DailyOffer_", offers));
        tourist.Visit("offers", "PreparationView.OnShopButton");
        // Index 4 is the fifth button: in slot order, permanent-cards on the first shelf and
        // talent on the second.
        tourist.Tap("DailyOffer_UI.OnButtonTap", 4);
        tourist.Game().Wait(1);
        tourist.Stop("bought");
    }
    tourist.Start(WithSlots(save, "DailyOffer_", shelves[0]));
    tourist.Tap("PreparationView.OnShopButton");
    tourist.Tap("DailyOffer_UI.OnButtonTap");
    tourist.StopAtAnnouncements("earned");
    // One second before the deadline, then two seconds of play, so the day ends under the open
    // shop.
    tourist.Game().SetClock(LocalTime::Parse(kTomorrow)->PlusSeconds(-1));
    tourist.Game().Wait(2);
    tourist.Stop("day-over");
}

void Quests(Tourist& tourist) {
    constexpr std::string_view kOpen = "PreparationView.OnDailyQuestButton";
    const Keys days[] = {{"Kill250", "Waves35", "Merge40", "MakePlus4"},
                         {"Play3", "Win2", "Blockers2", "UnlockWeapon"},
                         {"UpgradeWeapon2", "UpgradeLife2", "FindCard", "Kill100"}};
    const Tourist::Save save{
        {"Level", 5}, {"DailyQuestDateTime", kTomorrow}, {"WeeklyRewardDateTime", kTomorrow}, {"DailyQuestCount", 11}};
    for (const Keys& quests : days) {
        tourist.Start(WithSlots(save, "DailyQuest_", quests));
        tourist.Visit("day", kOpen);
    }
    // Carries on from the last of the three days, whose popup is still open.
    tourist.Tap("WeeklyRewardUI.OnButtonTap");
    tourist.StopAtAnnouncements("chest");
    tourist.Game().SetClock(LocalTime::Parse(kTomorrow)->PlusSeconds(-1));
    tourist.Game().Wait(2);
    tourist.Stop("day-over");

    Tourist::Save done = WithSlots(save, "DailyQuest_", days[1]);
    // All quests but Win2 are already validated, and Win2 gets its two levels below, so it is the
    // one left to claim and claiming it finishes the day.
    for (const std::string& quest : days[1]) done.emplace("DailyQuest_" + quest + "_Validated", quest != "Win2");
    done.emplace("DailyQuest_Win2_LevelCount", 2);
    tourist.Start(done);
    tourist.Visit("to-claim", kOpen);
    tourist.Tap("DailyQuestUI.OnClaimButton");
    tourist.StopAtAnnouncements("claimed");
    tourist.Stop("all-done");
}

void Wheel(Tourist& tourist) {
    constexpr std::string_view kAcknowledge = "InfoPopup.OnOkButton";
    tourist.Start({{"Level", 6}}, {"WheelOfFortune"});
    tourist.Visit("free-spin", "WheelOfFortuneButton.OnButtonTap");
    tourist.Tap("WheelOfFortunePopup.SpinWheel");
    // The spin's length is not counted on: the walk goes on once the prize's button is offered.
    tourist.Await("the prize", [&] { return tourist.Offered(kAcknowledge) > 0; });
    tourist.Game().Wait(0.5f);
    tourist.Stop("prize");
    tourist.Visit("spin-again", kAcknowledge);

    tourist.Start({{"Level", 6}, {"WheelOfFortune_Date", "2026-03-01"}, {"WheelOfFortune_SpinCount", 99}},
                  {"WheelOfFortune"});
    tourist.Visit("spent", "WheelOfFortuneButton.OnButtonTap");
}

}  // namespace brindlemar::Legs
