#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "foundation/Preload.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/StartupError.h"
#include "services/AppVersion.h"

namespace brindlemar {
namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::optional<int> Options::Parse(CLI::App& parser, int argc, const char* const* argv) {
    parser.add_option("--data-dir", dataFolder, "Where progress and analytics are kept")->type_name("DIR");
    parser.add_option("--remote-config", remoteConfigFile, "Balancing and feature switches, as JSON")
        ->type_name("FILE");
    parser.add_option("--scene", scene, "Start in another scene")->type_name("NAME");
    parser.add_flag("--debug", isDebugEnabled, "The debug screen on F1, and the translation keys L and O");
    parser.add_option("--frames", frames, "Quit after drawing this many frames")->type_name("N");
    parser.set_version_flag("--version", fmt::format("Brindlemar {}", AppVersion()));
    try {
        parser.parse(argc, argv);
        if (frames.value_or(0) < 0) throw CLI::ValidationError("--frames", "must not be negative");
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return EXIT_FAILURE;
    }
}

void Options::Resolve() {
    if (scene.empty()) scene = Preload::kStartUpScene;
    const std::filesystem::path scenes = Paths::ContentFolder() / "scenes";
    if (!IsFile(scenes / (scene + ".yaml")))
        throw StartupError(fmt::format("there is no scene {} in {}", scene, scenes.string()));
    if (!remoteConfigFile.empty() && !IsFile(remoteConfigFile)) {
        throw StartupError(fmt::format("there is no remote-configuration file {}", remoteConfigFile.string()));
    }

    if (dataFolder.empty()) dataFolder = Paths::UserDataFolder();
    const std::filesystem::path usualConfig = dataFolder / "remote-config.json";
    if (remoteConfigFile.empty() && IsFile(usualConfig)) remoteConfigFile = usualConfig;
}

}  // namespace brindlemar
