#include <fstream>
#include <random>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/content/ReadAhead.h"
#include "engine/render/Renderer.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/desktop/DesktopPlatform.h"

namespace brindlemar {
namespace {

Bitmap Icon() {
    constexpr glm::ivec2 kSize{128, 128};
    std::ostringstream svg;
    svg << std::ifstream(Paths::ContentFolder() / "art/app-icon.svg").rdbuf();
    return RasterizeSvg(svg.view(), kSize);
}

void Play(Options options) {
    options.Resolve();
    // Opening the window keeps one core busy for about as long.
    const ReadAhead readAhead(Paths::ContentFolder());
    DesktopPlatform platform("Brindlemar", options.dataFolder);
    Application application(platform, options, std::random_device()());
    platform.SetIcon(Icon());

    Engine& engine = application.GetEngine();
    engine.Shared<Renderer>().KeepPace();
    for (int drawn = 0; !engine.IsQuitRequested() && drawn != options.frames;) {
        engine.Step(platform.AwaitFrame());
        if (platform.IsHidden()) continue;
        engine.Draw();
        ++drawn;
    }
}

}  // namespace
}  // namespace brindlemar

int main(int argc, char** argv) {
    using namespace brindlemar;

    try {
        CLI::App parser("Brindlemar: merge on the grid, win the battle.");
        Options options;
        if (const std::optional<int> exitCode = options.Parse(parser, argc, argv)) return *exitCode;
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
