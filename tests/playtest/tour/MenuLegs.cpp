/*
 * Walks the menu, the settings, evolution and the messages about saves. A state is reached by
 * starting from a save that stands just before it, and often by naming features to turn on as
 * well. OpenOffer has to come before Evolve, which taps a button on the panel it opens.
 */
#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"

namespace brindlemar::Legs {
namespace {

constexpr std::string_view kCloseTimeline = "EvolutionTimelinePopup.OnCloseButton";

void OpenOffer(Tourist& tourist, std::string_view name) {
    tourist.Tap("PreparationView.OnUpgradeButton");
    tourist.Visit(name, "PanelUI_Upgrade.OnEvolutionSubPanelButton");
}

void Evolve(Tourist& tourist) {
    tourist.Tap("SubPanelUI_Evolution.OnEvolveButton");
    // Evolving takes a while; the timeline popup's close button tells that it is over. The
    // reward's announcements are looked for once that popup is closed.
    tourist.Await("the next age", [&] { return tourist.Offered(kCloseTimeline) > 0; });
    tourist.Stop("evolved");
    tourist.Tap(kCloseTimeline);
    tourist.StopAtAnnouncements("reward");
}

}  // namespace

void Menu(Tourist& tourist) {
    tourist.Start({{"Feature_DailyQuests_Unlock", 0},
                   {"Feature_PermaCards_Unlock", 0},
                   {"TimedBonus_IncrementalTimedBonuses_Unlock", 0}});
    tourist.Stop("first-visit");

    const Tourist::Save veteran{{"World", 1}, {"Level", 7}, {"SoftCurrency", 2450}, {"HardCurrency", 380}};
    tourist.Start(veteran, {"WheelOfFortune"});
    tourist.Stop("battle");
    tourist.Visit("earlier-level", "PanelUI_Combat.OnPrevLevelButton");
    tourist.Visit("blessings", "BenedictionButton.OnButtonTap");

    tourist.Start(veteran, {"MainMenuRetake", "WheelOfFortune", "EvolveCurrency", "BossFights"});
    tourist.Stop("retake");
    tourist.Visit("retake-earlier-level", "PanelUI_Combat.OnPrevLevelButton");

    tourist.Start({{"Level", 7},
                   {"Feature_DailyQuests_Unlock", 0},
                   {"Feature_WheelOfFortune_Unlock", 0},
                   {"TimedBonus_IncrementalTimedBonuses_Unlock", 0}},
                  {"WheelOfFortune"});
    // One pass for each of the three features the save has locked. The popups may come in any
    // order, so each pass tries all three close buttons and skips those not offered.
    for (int popup = 0; popup < 3; ++popup) {
        tourist.StopAtAnnouncements("unlock");
        for (const char* close : {"BenedictionPopup.OnCloseButton", "DailyQuestPopup.OnCloseButton",
                                  "WheelOfFortunePopup.OnCloseButtonClick"}) {
            if (tourist.Offered(close) == 0) continue;
            tourist.Stop("unlocked");
            tourist.Tap(close);
        }
    }
}

void Saves(Tourist& tourist) {
    tourist.Start({{"Level", 2}});
    // With true there is a good copy to restore from; with false there is none, so the progress is
    // lost.
    tourist.RestartOnDamagedSave(true);
    tourist.StopAtAnnouncements("save-restored");
    tourist.RestartOnDamagedSave(false);
    tourist.StopAtAnnouncements("save-lost");

    tourist.Start({});
    tourist.BlockWrites(true);
    tourist.Stop("save-failing");
    tourist.Visit("save-failing-settings", "PreparationView.OnSettingsButton");
    tourist.BlockWrites(false);
    // Gives the game time to write again before the screen is looked at.
    tourist.Game().Wait(1);
    tourist.Stop("saved-again");
    tourist.RestartWithGoodCopyBehind();
    tourist.Stop("good-copy-behind");
}

void Settings(Tourist& tourist) {
    tourist.Start({});
    tourist.Visit("settings", "PreparationView.OnSettingsButton");
    tourist.Visit("privacy", "SettingsPopup.OnGDPRButton");
    tourist.Tap("PrivacyScreen.OnCloseButton");
    tourist.Visit("languages", "SettingsPopup.OpenLanguagePopup");
    tourist.Visit("confirm", "LanguageSelectionButton.OnClick");
}

void Evolution(Tourist& tourist) {
    tourist.Start({{"Level", 3}, {"SoftCurrency", 2600}, {"Feature_PermaCards_Unlock", 0}});
    OpenOffer(tourist, "next-age");
    tourist.Visit("timeline", "SubPanelUI_Evolution.OnPopupButton");
    tourist.Tap(kCloseTimeline);
    Evolve(tourist);

    // Worlds and levels count from 0, so level 14 is the fifteenth and last. Won at the end of
    // world 2, it makes this Evolve open the second timeline instead of the next age.
    tourist.Start({{"World", 2}, {"Level", 14}, {"LastLevelWon", 1}}, {"EvolveCurrency"});
    OpenOffer(tourist, "new-timeline");
    Evolve(tourist);
    tourist.Visit("second-timeline", "SubPanelUI_Evolution.OnPopupButton");

    // From the fourth timeline on there are all the ages, and they take their three names in turn.
    for (const int timeline : {3, 4, 5}) {
        for (int world = 0; world < kAgeCount; ++world) {
            tourist.Start({{"Timeline", timeline}, {"World", world}, {"MaxWorldReached", kAgeCount - 1}},
                          {"MainMenuRetake", "EvolveCurrency"});
            tourist.Stop("age-name");
        }
        // Follows on from the loop's last start, in world 5; inside the loop it would meet the
        // other ages too.
        OpenOffer(tourist, "last-age");
        tourist.Tap("SubPanelUI_Evolution.OnPopupButton");
        tourist.StopAlongList("late-timeline");
    }

    tourist.Start({{"Level", 3}}, {"WeaponShardable"});
    // With WeaponShardable, evolution is reached by a tab of its own, so OpenOffer does not apply.
    tourist.Visit("own-tab", "PreparationView.OnEvolutionButton");
}

}  // namespace brindlemar::Legs
