#include "app/Options.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

#include <CLI/CLI.hpp>

#include "foundation/Preload.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/StartupError.h"
#include "services/AppVersion.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Left empty, an option would quietly mean its default.
const CLI::Validator kNotEmpty([](const std::string& text) { return text.empty() ? "must not be empty" : ""; }, "");

/// What keeps the game from keeping its files in `folder`, made if need be; empty when nothing does.
std::string FolderProblem(const fs::path& folder) {
    if (folder.native().size() >= PATH_MAX) return "is too long a name for a folder";
    for (const fs::path& part : folder) {
        if (part.native().size() > NAME_MAX) return "has a part that is too long a name";
    }
    std::error_code ignored;
    fs::path existing = folder;
    while (!existing.empty() && !fs::exists(existing, ignored)) existing = existing.parent_path();
    if (existing.empty() || fs::is_directory(existing, ignored)) return {};
    return existing == folder ? "is not a folder"
                              : fmt::format("is inside {}, which is not a folder", existing.string());
}

/// Anything but a regular file might never give an end to read up to. One that cannot be opened would read as empty,
/// and be reported as not parsing.
void CheckRemoteConfig(const fs::path& file) {
    std::error_code ignored;
    if (file.empty()) return;
    if (IsFile(file)) {
        if (std::ifstream(file)) return;
        throw StartupError(
            fmt::format("the remote configuration {} cannot be read: {}", file.string(), std::strerror(errno)));
    }
    if (!fs::exists(file, ignored))
        throw StartupError(fmt::format("there is no remote-configuration file {}", file.string()));
    throw StartupError(fmt::format("the remote configuration {} is not a regular file", file.string()));
}

/// `--data-dir=` gives an empty value that the parser would read as no value at all, and take the next argument for it.
void RefuseEmptyValues(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--") && argument.find('=') == argument.size() - 1)
            throw CLI::ValidationError(std::string(argument.substr(0, argument.size() - 1)), "must not be empty");
    }
}

}  // namespace

std::optional<int> Options::Parse(CLI::App& parser, int argc, const char* const* argv) {
    parser.add_option("--data-dir", dataFolder, "Where progress and analytics are kept")
        ->type_name("DIR")
        ->check(kNotEmpty);
    parser.add_option("--remote-config", remoteConfigFile, "Balancing and feature switches, as JSON")
        ->type_name("FILE")
        ->check(kNotEmpty);
    parser.add_option("--scene", scene, "Start in another scene")->type_name("NAME")->check(kNotEmpty);
    parser.add_flag("--debug", isDebugEnabled, "The debug screen on F1, and the translation keys L and O");
    parser.add_option("--frames", frames, "Quit after drawing this many frames")->type_name("N")->check(kNotEmpty);
    parser.set_version_flag("--version", fmt::format("Brindlemar {}", AppVersion()));
    try {
        RefuseEmptyValues(argc, argv);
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
    const fs::path scenes = Paths::ContentFolder() / "scenes";
    if (!IsFile(scenes / (scene + ".yaml")))
        throw StartupError(fmt::format("there is no scene {} in {}", scene, scenes.string()));
    CheckRemoteConfig(remoteConfigFile);

    if (dataFolder.empty()) dataFolder = Paths::UserDataFolder();
    if (const std::string problem = FolderProblem(dataFolder); !problem.empty())
        throw StartupError(fmt::format("the data folder {} {}", dataFolder.string(), problem));
    const fs::path usualConfig = dataFolder / "remote-config.json";
    std::error_code ignored;
    if (remoteConfigFile.empty() && fs::exists(usualConfig, ignored)) {
        remoteConfigFile = usualConfig;
        CheckRemoteConfig(remoteConfigFile);
    }
}

}  // namespace brindlemar
