/*
 * Measures the time to step and draw a frame of two crowded scenes, without a driver's share.
 * Showroom owns the engine, the renderer and a counting GPU. Each benchmark fills it from authored
 * YAML, plays one frame unmeasured, then times PlayFrame in the loop and reports the counts of the
 * last frame.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/Types.h"
#include "bench/CountingGpu.h"
#include "engine/Engine.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Paths.h"

namespace brindlemar {
namespace {

/// Drifts and turns, staying on the screen.
class Drifter : public Component {
public:
    void OnFrame() override {
        Vec3 position = Object().LocalPosition();
        // Past 4 it jumps back to -4. The angle runs from -180 to 180 over that stretch, so the
        // turn carries on smoothly across the jump.
        position.x = position.x > 4 ? -4 : position.x + Time::Delta();
        Object().SetLocalPosition(position);
        Object().SetAngle(position.x * 45);
    }
};

/// A full-size game with a camera and nothing else.
class Showroom {
public:
    // Runs after all members are built, which Spawn needs, as it uses the engine's content and
    // scene root.
    Showroom() { Spawn("Camera: {}"); }

    SceneObject& Spawn(const std::string& yaml) {
        return Scenes::Root().AddChild(Blueprint(ParseAuthored(yaml, "bench"), Content::Current()).Build());
    }

    SceneObject& Scatter(const std::string& yaml) {
        SceneObject& object = Spawn(yaml);
        // Braces evaluate from left to right, so the fixed seed gives the same layout in every
        // run.
        object.SetLocalPosition({m_Dice.Range(-4.f, 4.f), m_Dice.Range(-7.f, 7.f), m_Dice.Value()});
        return object;
    }

    void PlayFrame() {
        m_Engine.Step(1.f / 60);
        m_Renderer.DrawFrame();
    }

    void Report(benchmark::State& state) const {
        state.counters["drawCalls"] = m_Gpu.drawCalls;
        state.counters["triangles"] = m_Gpu.triangles;
    }

private:
    // The order matters: the engine is built from the platform, and the renderer from the GPU
    // declared above it.
    HeadlessPlatform m_Platform{{.windowPixels = {1080, 1920}}};
    Engine m_Engine{m_Platform, std::make_unique<Content>(std::vector{Paths::ContentFolder()}, AllTypes()), 1};
    CountingGpu m_Gpu;
    Renderer m_Renderer{m_Gpu};
    Generator m_Dice{1};
};

/// The argument is how many of the labels change their text in each frame.
void SpritesAndLabels(benchmark::State& state) {
    constexpr std::array kIcons{"coin", "gem", "heart", "star", "sword", "skull", "shield", "crown"};
    Showroom room;
    for (int i = 0; i < 2000; ++i) {
        room.Scatter(fmt::format("SpriteRenderer: {{sprite: icons/{}}}", kIcons[i % kIcons.size()])).Add<Drifter>();
    }
    std::string screen = "Screen: {}\nchildren:\n";
    for (int i = 0; i < 200; ++i) {
        // Eight columns and 25 rows centred on the screen: label 0 sits at (-455, -840), label 199
        // at (455, 840).
        screen += fmt::format("- {{Box: {{at: [{}, {}], size: [120, 60]}}, Label: {{text: '{}'}}}}\n",
                              i % 8 * 130 - 455, i / 8 * 70 - 840, 1000 + i);
    }
    const std::vector<Label*> labels = room.Spawn(screen).GetAllBelow<Label>();

    // Leaves the work of the first frame out of the timing.
    room.PlayFrame();
    int changes = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i, ++changes) {
            // The counter runs on across frames, so ten changes a frame take 20 frames to go round
            // the 200 labels. The numbers stay between 1000 and 9998, so the text keeps its four
            // digits.
            labels[changes % labels.size()]->SetText(std::to_string(1000 + changes % 8999));
        }
        room.PlayFrame();
    }
    room.Report(state);
}
BENCHMARK(SpritesAndLabels)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

void HundredRigs(benchmark::State& state) {
    Showroom room;
    for (int i = 0; i < 100; ++i) room.Scatter("{Rig: {art: enemies/stone/brute-a}, Animator: {}}");

    room.PlayFrame();
    for (auto _ : state) room.PlayFrame();
    room.Report(state);
}
BENCHMARK(HundredRigs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlemar
