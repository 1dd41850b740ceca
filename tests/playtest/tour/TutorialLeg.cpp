/*
 * Plays the tutorial from a fresh start to its end, then boots prepared saves to hear further
 * lessons one by one. The playing is done inside the conditions given to `Await`: each try follows
 * the lines on show, moves the game on a little and tells whether the goal is reached.
 */
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/TutorialFollower.h"
#include "playtest/bot/BoardPlayer.h"
#include "playtest/bot/Buttons.h"
#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"
#include "run/tutorial/TutoManager.h"

namespace brindlemar::Legs {
namespace {

constexpr float kSecondsToSpeak = 0.4f;

bool HasCardTokens() {
    return CurrencyManager::Instance()->GetCurrency(GameCurrencyType::CardChoiceToken) > 0;
}

void StopAtEachLine(Tourist& tourist, std::string_view name) {
    while (IsTutorialShown()) {
        // Gives the line time to appear before it is read; the loop then asks again, as following
        // one line may bring up another.
        tourist.Game().Wait(kSecondsToSpeak);
        tourist.Stop(name);
        tourist.Await("something to follow", [&] { return FollowTutorial(tourist.Game()); });
    }
}

}  // namespace

void Tutorial(Tourist& tourist) {
    tourist.StartAsNewPlayer();
    // The first wave's last kill and the wave's token fly off together.
    tourist.Await("the first wave's token", [&] {
        StopAtEachLine(tourist, "first-run");
        return tourist.Game().WaitUntil(HasCardTokens, kSecondsToSpeak);
    });
    tourist.StopAlongFlights("first-wave-rewards");

    BoardPlayer board(tourist.Game());
    tourist.Await("the end of the tutorial", [&] {
        StopAtEachLine(tourist, "first-run");
        const Buttons buttons(tourist.Game());
        // The chain stops at the first move that works, so a try makes one move at most: chest,
        // card, board, and buying only when nothing else can be done.
        if (!buttons.Tap("OnChestButton") && !buttons.Tap("CardUI.OnSelect") && !board.Act())
            buttons.Tap("OnBuyButton");
        tourist.Game().Wait(kSecondsToSpeak);
        StopAtEachLine(tourist, "first-run");
        return TutoManager::IsTutoDone();
    });

    tourist.Start({{"TutoUpgrade", 0}, {"SoftCurrency", 170}});
    StopAtEachLine(tourist, "upgrade");
    tourist.Start({{"TutoEvolution", 0}, {"Level", 3}});
    StopAtEachLine(tourist, "evolution");
    tourist.Start({{"TutoEvolution", 0}, {"Level", 3}}, {"WeaponShardable"});
    StopAtEachLine(tourist, "evolution-tab");

    tourist.Start({{"TutoEquipWeaponShardable", 0}, {"Level", 1}, {"SoftCurrency", 500}}, {"WeaponShardable"});
    tourist.Tap("PreparationView.OnUpgradeButton");
    // How many weapons it takes to set off the lesson is left open, so this goes on unlocking
    // until a line shows.
    while (!IsTutorialShown()) {
        tourist.Tap("PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton");
        tourist.Tap("WeaponShardableUnlockView.OnCloseButton");
    }
    StopAtEachLine(tourist, "equip");
}

}  // namespace brindlemar::Legs
