/*
 * Times a whole reload of one scene of 600 price buttons, including the frame that follows the
 * load. The scene is written to a temporary folder, which is passed to the content together with
 * the real content folder, since the scene names a template that the temporary one does not hold.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/Types.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Paths.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

/// Buttons with a picture, a text and a price, all awake and laid out.
void ReloadThreeThousandObjects(benchmark::State& state) {
    std::string scene = "Screen: {}\nBox: {}\nGridLayout: {columns: 20}\nchildren:\n";
    for (int i = 0; i < 600; ++i) scene += fmt::format("- {{template: ui/price-button, with: {{amount: {}}}}}\n", i);
    const TemporaryFolder files;
    files.Write("scenes/Crowd.yaml", scene);

    HeadlessPlatform platform;
    Engine engine(platform, std::make_unique<Content>(std::vector{files.Path(), Paths::ContentFolder()}, AllTypes()),
                  1);
    const auto reload = [&engine] {
        Scenes::Load("Crowd");
        engine.Step(1.f / 60);
    };
    // Work that only a first load has to do falls here, before the timing starts.
    reload();
    for (auto _ : state) reload();

    // Counted after the timing, in the scene that the last reload left.
    int objects = 0;
    Scenes::Root().Visit([&objects](const SceneObject&) { ++objects; });
    state.counters["objects"] = objects;
}
BENCHMARK(ReloadThreeThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
