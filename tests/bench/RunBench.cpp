#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/CountingGpu.h"
#include "bench/Saves.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Bot.h"

namespace brindlemar {
namespace {

/// All fifteen waves of a middle level with three good weapons, the bot's thinking and the way back to the menu
/// included. `timesRealTime` counts only the game time of the run itself.
void PlayARunWithoutDrawing(benchmark::State& state) {
    double gameSeconds = 0;
    std::optional<Playtest> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(Playtest::Settings{.prepare = WellArmedAt(7)});
        state.ResumeTiming();
        const RunReport run = PlayRun(*game);
        if (run.outcome != Outcome::Won) state.SkipWithError("the run was not won");
        gameSeconds += run.gameSeconds;
    }
    state.counters["timesRealTime"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayARunWithoutDrawing)->Unit(benchmark::kMillisecond);

void ReloadGame(benchmark::State& state) {
    Playtest game({.prepare = WellArmedAt(7)});
    for (auto _ : state) {
        Scenes::Load("Game");
        game.Step();
    }
}
BENCHMARK(ReloadGame)->Unit(benchmark::kMillisecond);

double ResidentMiB() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// A well-armed player who goes as far as they can, with a frame drawn each second. The first runs load what all of
/// them need.
void MemoryOverRuns(benchmark::State& state) {
    constexpr int kRunsToWarmUp = 5;
    constexpr int kFramesPerDrawing = 60;
    CountingGpu gpu;
    Renderer renderer(gpu);
    int frames = 0;
    const auto playFrame = [&](Engine& engine, float seconds) {
        engine.Step(seconds);
        if (++frames % kFramesPerDrawing == 0) renderer.DrawFrame();
    };
    Playtest game({.prepare = WellArmedAt(0), .machine = {.keepsRecord = false}, .playFrame = playFrame});
    for (int i = 0; i < kRunsToWarmUp; ++i) PlayRun(game);

    const double before = ResidentMiB();
    for (auto _ : state) {
        if (PlayRun(game).outcome == Outcome::Stuck) state.SkipWithError("the bot is stuck");
    }
    state.counters["growthMiB"] = ResidentMiB() - before;
}
BENCHMARK(MemoryOverRuns)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
