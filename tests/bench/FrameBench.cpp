#include <benchmark/benchmark.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "bench/FilmedGame.h"
#include "bench/Saves.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "foundation/data/worlds/WorldData.h"
#include "playtest/bot/Bot.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "run/waves/EnemySpawner.h"

namespace brindlemar {
namespace {

using Frame = FilmedGame::Frame;

template <class Value>
double Percentile(std::vector<Frame> frames, Value Frame::*measure, std::size_t percent) {
    std::ranges::sort(frames, {}, measure);
    return frames.at((frames.size() - 1) * percent / 100).*measure;
}

/// The best piece that fits goes on each free cell in turn.
void FillBoard() {
    GridManager& grid = *GridManager::Instance();
    grid.SellAllBlocks();
    for (const char* key : {"Plus64Bullets", "Plus32Bullets", "Plus16Bullets", "MultiplyBlock", "Plus1Bullets"}) {
        for (GridGPSlot* cell : BottomGP::Instance()->Object().GetAllBelow<GridGPSlot>()) {
            grid.AddGridObject(key);
            GridGPObject& piece = *grid.GetGridObjects().back();
            if (piece.CanAttachTo(*cell)) {
                piece.Detach();
                piece.Attach(nullptr, cell, true);
            } else {
                grid.RemoveObject(piece);
            }
        }
    }
    grid.RefreshObjects();
}

/// They do no harm and cannot be worn down, so the crowd stays and the wave never ends.
void CallEnemies(int count) {
    constexpr float kEndlessLife = 1e9f;
    const EnemySpawner& spawner = *Scenes::Root().GetAllBelow<EnemySpawner>().at(0);
    const std::vector<const EnemyData*>& kinds = GameManager::Instance()->GetWorld().m_Enemies;
    for (int i = 0; i < count; ++i) {
        spawner.GenerateEnemy(*kinds[i % kinds.size()], kEndlessLife, 0, 0.1f * i, [](CombatUnit&) {});
    }
    const std::vector<CombatUnit*> enemies = CombatManager::Instance()->GetUnits(kEnemyTeam);
    for (CombatUnit* enemy : std::span(enemies).last(count)) GameManager::Instance()->AddEnemyToWave(*enemy);
}

/// A full board of top pieces, three weapons and 40 enemies at double speed, late in a run.
void WorstScene(benchmark::State& state) {
    constexpr int kEnemies = 40;
    FilmedGame film({.prepare = WellArmedAt(7)});
    PlayRun(film.Game(), 10);
    GameManager::Instance()->GetCharacter()->SendStatModifier("TotalLife", 1e6f, ModifierType::OVERRIDE);
    FillBoard();
    CallEnemies(kEnemies);
    GameManager::Instance()->SetGameSpeed(2);
    film.Game().Wait(5);
    film.TakeFrames();

    for (auto _ : state) film.Game().Step();
    if (Count(CombatManager::Instance()->GetUnits(kEnemyTeam)) < kEnemies ||
        Time::Delta() < 2 * Playtest::kFrameSeconds || BottomGP::Instance()->GetRandomFreeSlot()) {
        state.SkipWithError("the scene has eased");
    }
    const std::vector<Frame> frames = film.TakeFrames();
    state.counters["medianMs"] = Percentile(frames, &Frame::cpuMs, 50);
    state.counters["p99Ms"] = Percentile(frames, &Frame::cpuMs, 99);
    state.counters["drawCalls"] = Percentile(frames, &Frame::drawCalls, 100);
}
BENCHMARK(WorstScene)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The frame that goes back to the menu reloads the scene, which has a target of its own.
void ReportLongest(benchmark::State& state, std::vector<Frame> frames) {
    std::erase_if(frames, [](const Frame& frame) { return frame.loadsScene; });
    state.counters["longestCpuMs"] = Percentile(frames, &Frame::cpuMs, 100);
    state.counters["longestWallMs"] = Percentile(frames, &Frame::wallMs, 100);
    state.counters["framesBehind"] = Percentile(frames, &Frame::framesBehind, 100);
    state.counters["drawCalls"] = Percentile(frames, &Frame::drawCalls, 100);
}

constexpr const char* kWithBosses = R"({"BossFights": {"enableSystem": true}})";

/// From the menu through fifteen waves, the cards, a boss and the end screens, all seen for the first time.
void WholeRunDrawn(benchmark::State& state) {
    FilmedGame film({.remoteConfig = kWithBosses, .prepare = WellArmedAt(7)});
    for (auto _ : state) {
        if (PlayRun(film.Game()).outcome != Outcome::Won) state.SkipWithError("the run was not won");
    }
    ReportLongest(state, film.TakeFrames());
}
BENCHMARK(WholeRunDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The last wave of the level in the argument, resumed with an empty board, which mostly ends in defeat.
void BossDrawn(benchmark::State& state) {
    constexpr int kLastWave = 14;
    const int level = static_cast<int>(state.range(0));
    const auto prepare = [level](Preferences& saved) {
        WellArmedAt(level)(saved);
        saved.SetInt("Resume", 1);
        saved.SetInt("Resume_Level", level);
        saved.SetInt("Resume_Wave", kLastWave);
        saved.SetFloat("Resume_CharacterLife", 100);
    };
    FilmedGame film({.remoteConfig = kWithBosses, .prepare = prepare});
    for (auto _ : state) {
        const RunReport run = PlayRun(film.Game());
        const bool metBoss =
            std::ranges::any_of(run.met, [](auto& unit) { return unit.starts_with("CombatUnit_Boss"); });
        if (!metBoss) state.SkipWithError("no boss was met");
    }
    ReportLongest(state, film.TakeFrames());
}
BENCHMARK(BossDrawn)->DenseRange(3, 11)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
