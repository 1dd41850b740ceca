/*
 * Plays one randomized session of the game in stretches, demanding after each that it is not stuck
 * and has logged no errors. The choices all take their turns from one Dice made from the trial's
 * number, so the order of the draws matters.
 */
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/Monkey.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Trials.h"

namespace brindlemar {
namespace {

constexpr float kStretchSeconds = 150;
constexpr int kLongestAbsence = 3 * 24 * 3600;
constexpr glm::ivec2 kTallWindow{108, 252};
constexpr int kFrameRates[] = {20, 30, 60};

}  // namespace

void Trials::Monkey(int number, float seconds) {
    Dice dice(number);
    const bool isAdvanced = number % 2 == 1;
    Playtest::Settings settings = (isAdvanced ? AdvancedGame : FreshGame)(number / 2, number);
    settings.frameSeconds = 1.f / dice.OneOf(kFrameRates);
    if (dice.OneIn(2)) settings.machine.windowPixels = kTallWindow;
    Playtest game(settings);
    if (isAdvanced && dice.OneIn(2)) RunErrands(game);

    // With 400 seconds the stretches last 150, 150 and 100. The errors are checked last, so that
    // those of a clock jump or a restart count too.
    for (float left = seconds; left > 0; left -= kStretchSeconds) {
        Demand(PlayLikeAMonkey(game, std::min(left, kStretchSeconds)), "the game is stuck");
        Engine::Current().Draw();
        if (dice.OneIn(4)) game.SetClock(game.Machine().Now().PlusSeconds(dice.Below(kLongestAbsence)));
        if (dice.OneIn(4)) game.Restart();
        DemandNoErrors(game);
    }
}

}  // namespace brindlemar
