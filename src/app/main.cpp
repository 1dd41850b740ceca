/*
 * Runs the game from the command line to the exit code. main parses the options and hands a copy
 * to Play, which resolves them, opens the window, boots the application and then steps and draws
 * the engine frame by frame. A StartupError thrown on the way goes to Refuse, which logs it and
 * may also show it in a box; other standard exceptions are only logged.
 */
#include <fstream>
#include <random>
#include <sstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/Application.h"
#include "app/Refusal.h"
#include "engine/content/Authored.h"
#include "engine/content/ReadAhead.h"
#include "engine/render/Renderer.h"
#include "foundation/localization/LocalizationLanguageCode.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/StartupError.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/SystemMessage.h"

namespace brindlemar {
namespace {

constexpr const char* kTitle = "Brindlemar";
constexpr std::string_view kRefusalLocKey = "startup_refused";

/// In the system's language, since the player's own choice is in the save that may be the trouble.
std::string RefusalHeading() {
    const std::string code = LocalizationLanguageCode::SystemLanguageToLanguageCode(DesktopPlatform::ReadLocale());
    // The system's language is tried first, then English. A ContentError and a file without the
    // key both move on to the next one.
    for (const std::string& language : {code, std::string(LocalizationLanguageCode::kEnglish)}) {
        const std::filesystem::path file = Paths::ContentFolder() / "languages" / (language + ".yaml");
        try {
            if (const AuthoredPtr text = ReadAuthoredFile(file, language)->Find(kRefusalLocKey)) return text->text;
        } catch (const ContentError&) {
            // The English file stands in.
        }
    }
    // Neither file gave a heading, so the box shows the reason below an empty one.
    return {};
}

/// A player who started the game from its icon sees no standard error, so it is said in a window too.
void Refuse(const StartupError& refusal, const Options& options) {
    const std::string reason = RefusalReason(refusal.what());
    // Logged before the box is shown, since the box waits for a click and the line should not.
    Log::Error("{}", reason);
    if (IsRefusalBoxed(options, isatty(STDERR_FILENO) == 1))
        ShowSystemMessage(kTitle, fmt::format("{}\n\n{}", RefusalHeading(), reason));
}

Bitmap Icon() {
    constexpr glm::ivec2 kSize{128, 128};
    std::ostringstream svg;
    // The temporary stream lives until the end of this statement, which is long enough for its
    // whole buffer to be copied.
    svg << std::ifstream(Paths::ContentFolder() / "art/app-icon.svg").rdbuf();
    return RasterizeSvg(svg.view(), kSize);
}

void Play(Options options) {
    // Has to come first: the platform is given the resolved data folder, and Application requires
    // resolved options. A refusal from here also comes before any window is opened.
    options.Resolve();
    if (const std::string line = options.RemoteConfigLine(); !line.empty()) Log::Info("{}", line);
    // Opening the window keeps one core busy for about as long.
    const ReadAhead readAhead(Paths::ContentFolder());
    // Declared before the application, so it is destroyed after the engine that holds on to it.
    DesktopPlatform platform(kTitle, options.dataFolder);
    Application application(platform, options, std::random_device()());
    platform.SetIcon(Icon());

    Engine& engine = application.GetEngine();
    engine.Shared<Renderer>().KeepPace();
    // An empty `frames` is unequal to every int, so then only a request to quit ends the loop.
    // With --frames 2 it ends once `drawn` reaches 2, and with --frames 0 it ends before the first
    // step.
    for (int drawn = 0; !engine.IsQuitRequested() && drawn != options.frames;) {
        engine.Step(platform.AwaitFrame());
        // While the window is hidden the engine still steps, but nothing is drawn and `drawn`
        // stays put, so --frames counts drawn frames only.
        if (platform.IsHidden()) continue;
        engine.Draw();
        ++drawn;
    }
}

}  // namespace
}  // namespace brindlemar

int main(int argc, char** argv) {
    using namespace brindlemar;

    // Declared outside the try block so that Refuse can read it. Play resolves a copy, so these
    // stay as they were parsed, which is enough for the frame count that Refuse looks at.
    Options options;
    try {
        CLI::App parser("Brindlemar: merge on the grid, win the battle.");
        // Tests for the presence of a code, not its value: the 0 that follows --help ends the
        // program as well.
        if (const std::optional<int> exitCode = options.Parse(parser, argc, argv)) return *exitCode;
        Play(options);
        return EXIT_SUCCESS;
    } catch (const StartupError& refusal) {
        // Handlers are tried in order, so this one stands ahead of the general one, which would
        // show no box.
        Refuse(refusal, options);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
