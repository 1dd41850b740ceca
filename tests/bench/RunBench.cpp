#include <benchmark/benchmark.h>

#include "playtest/Playtest.h"
#include "playtest/bot/Bot.h"

namespace brindlemar {
namespace {

/// All fifteen waves of a middle level with three good weapons, the bot's thinking and the way back to the menu
/// included. `timesRealTime` counts only the game time of the run itself.
void PlayARunWithoutDrawing(benchmark::State& state) {
    const auto prepare = [](Preferences& saved) {
        saved.SetInt("Level", 7);
        saved.SetInt("Character_stone_Life", 10);
        for (const std::string weapon : {"t1-axe", "t2-spear", "t3-volcano-axe"}) {
            saved.SetInt("Weapon_stone-" + weapon + "_Unlock", 1);
            saved.SetInt("Weapon_stone-" + weapon + "_Level", 8);
        }
    };
    double gameSeconds = 0;
    std::optional<Playtest> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(Playtest::Settings{.prepare = prepare});
        state.ResumeTiming();
        const RunReport run = PlayRun(*game);
        if (run.outcome != Outcome::Won) state.SkipWithError("the run was not won");
        gameSeconds += run.gameSeconds;
    }
    state.counters["timesRealTime"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayARunWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
