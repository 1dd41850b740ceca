#include <fstream>
#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Types.h"
#include "engine/Engine.h"
#include "engine/content/Authored.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "foundation/remote/AllRecords.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Paths.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

std::string ReadyFile(const char* name) {
    const auto file = std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "config" / name;
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// The file lists each field once, on a line of its own.
void Give(std::string& config, std::string_view field, std::string_view value) {
    const std::size_t start = config.find(fmt::format("\"{}\": ", field)) + field.size() + 4;
    const std::size_t end = config[start] == '[' ? config.find(']', start) + 1 : config.find_first_of(",\n", start);
    config.replace(start, end - start, value);
}

/// What the start spends on the remote records, each read and held to its figures, with the wheel's prizes in the
/// scene: every field given its default, and the same with two of them refused, which tries each field of their records
/// in turn.
void ReadTheRemoteRecords(benchmark::State& state) {
    std::string config = ReadyFile("defaults.json");
    if (state.range(0) == 1) {
        Give(config, "cooldownIntraFactor", "1e-30");
        Give(config, "scRewardIncs", "[1e10, 1e10, 1e10, 1e10, 1e10, 1e10]");
    }
    const TemporaryFolder files;
    const auto file = files.Write("remote-config.json", config);
    HeadlessPlatform platform;
    std::optional<Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine.emplace(platform, std::make_unique<Content>(std::vector{Paths::ContentFolder()}, AllTypes()), 1);
        Scenes::Root().AddChild(
            Blueprint(ParseAuthored("{active: false, children: [{template: managers/wheel}]}", "bench"),
                      Content::Current())
                .Build());
        state.ResumeTiming();
        ZephraTavik::Initialize({.remoteConfigFile = file, .records = RemoteClasses::AllRecords::Names()});
        RemoteClasses::AllRecords::ReadAll();
    }
}
BENCHMARK(ReadTheRemoteRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
