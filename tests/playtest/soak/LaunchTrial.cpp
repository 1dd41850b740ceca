#include <fmt/ranges.h>

#include "platform/StartupError.h"
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/Monkey.h"
#include "playtest/bot/Progress.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Mutations.h"
#include "playtest/soak/Prices.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Switches.h"
#include "playtest/soak/Trials.h"
#include "run/FSMManager.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.f / 20;
constexpr float kBrowsingSeconds = 4;
constexpr float kBattleSeconds = 6;
/// Remote values may make a level as slow as they like, short of a stall.
constexpr float kSlowLevelSeconds = 3600;

const char* OutcomeName(Outcome outcome) {
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "still going";
}

/// Leaves a save with purchases, quests and offers in it and, for most numbers, an interrupted run.
void PlayIn(const fs::path& folder, int number) {
    Playtest::Settings settings = AdvancedGame(number, number);
    settings.options.dataFolder = folder;
    settings.frameSeconds = kFrameSeconds;
    Playtest game(settings);
    RunErrands(game);
    Demand(PlayLikeAMonkey(game, 10 * kBrowsingSeconds), "the game is stuck");
    if (number % 4 != 0) PlayRun(game, 3);
    DemandNoErrors(game);
}

struct Mutation {
    std::string story;
    bool isConfigChanged = false;
};

Mutation Mutate(const TemporaryFolder& folder, nlohmann::json config, Dice& dice) {
    const int kind = dice.Below(10);
    std::string story = kind < 4 ? MutateConfigValues(config, dice) : "";
    const fs::path configFile = folder.Write("remote-config.json", config.dump());
    if (kind == 0) story += MutateBytes(configFile, dice);
    if (kind >= 3 && kind < 8) story += MutateSaveValues(folder.Path(), dice);
    if (kind >= 8) story += MutateBytes(folder.Path() / "prefs.db", dice);
    if (kind == 9) story += MutateBytes(folder.Path() / "prefs.db.good", dice);
    return {story, kind < 4};
}

/// Whatever the remote configuration and the save say, nothing is bought for nothing or pays to be bought, and no prize
/// is none.
void DemandPricesOfOne() {
    const std::vector<std::string> prices = PricesBelowOne();
    Demand(prices.empty(), fmt::format("{}", fmt::join(prices, ", ")));
}

void PlayALittle(Playtest& game, Dice& dice, bool isConfigChanged) {
    DemandPricesOfOne();
    if (dice.OneIn(8)) RunErrands(game);
    if (dice.OneIn(2)) Demand(PlayLikeAMonkey(game, kBrowsingSeconds), "the game is stuck");
    Demand(PlayRun(game, 1).outcome != Outcome::Stuck, "no run can be started");
    // Whatever figures the remote configuration makes, a level ends, won or lost.
    if (isConfigChanged) {
        const RunReport level = PlayRunFor(game, kSlowLevelSeconds);
        Demand(level.outcome != Outcome::Stuck, fmt::format("wave {} of {} stalls", level.wave, level.waveCount));
        const std::vector<std::string> errors = game.TakeErrors();
        const auto figures = std::ranges::count_if(errors, [](const std::string& error) {
            return error.starts_with("Remote configuration") && error.find(" would make ") != std::string::npos;
        });
        fmt::print(stderr, "level {} {} in {:.0f} game seconds, {} errors of which {} on figures\n", level.level + 1,
                   OutcomeName(level.outcome), level.gameSeconds, errors.size(), figures);
        // A level that still moves on after that long is slow, and not stalled.
        if (level.outcome == Outcome::Stopped) {
            FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
            Demand(PlayRun(game).outcome != Outcome::Stuck, "there is no way back to the menu");
        }
        DemandPricesOfOne();
        return;
    }
    Demand(PlayLikeAMonkey(game, dice.OneIn(10) ? 10 * kBattleSeconds : kBattleSeconds), "the game is stuck");
    if (dice.OneIn(40)) Engine::Current().Draw();

    // Playing to the end would take too long.
    if (CurrentPhase() != GamePhase::GAME || !dice.OneIn(5)) return;
    FSMManager::Instance()->ChangePhase(dice.OneIn(2) ? GamePhase::SUCCESS : GamePhase::FAILURE);
    Demand(PlayRun(game).outcome != Outcome::Stuck, "there is no way back to the menu");
}

/// The game may complain of what it was given, and may refuse to start with a message.
void Launch(const fs::path& original, int number, int launch, const fs::path& diary) {
    const TemporaryFolder folder;
    fs::copy(original, folder.Path());
    Dice dice(launch);
    const int combination = dice.OneIn(5) ? launch : number;
    const Mutation mutation = Mutate(folder, SwitchCombination(combination), dice);
    std::ofstream(diary) << mutation.story;

    Playtest::Settings settings = FreshGame(combination, launch);
    settings.remoteConfig.clear();
    settings.options.dataFolder = folder.Path();
    settings.frameSeconds = kFrameSeconds;
    try {
        Playtest game(settings);
        PlayALittle(game, dice, mutation.isConfigChanged);
    } catch (const StartupError& refusal) {
        fmt::print(stderr, "launch {} was refused: {}\n", launch, refusal.what());
    }
}

}  // namespace

int Trials::Launches(int number, int first, int count) {
    const TemporaryFolder original;
    const TemporaryFolder scratch;
    PlayIn(original.Path(), number);

    // A process costs more than a launch, so one serves until it breaks.
    const SharedNumber launch = ShareNumber(first);
    const auto launchTheRest = [&] {
        setenv("TMPDIR", scratch.Path().c_str(), true);
        for (; *launch < first + count; ++*launch) Launch(original.Path(), number, *launch, scratch.Path() / "diary");
    };
    int failures = 0;
    while (*launch < first + count && RunApart(launchTheRest) != Fate::Finished) {
        fmt::print(stderr, "launch {} failed on{}\n", (*launch)++, scratch.Read("diary"));
        ++failures;
    }
    return failures;
}

}  // namespace brindlemar
