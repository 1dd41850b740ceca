#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>
#include <set>
#include <span>

#include <CLI/CLI.hpp>

#include "foundation/Preload.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Presence.h"
#include "platform/StartupError.h"
#include "services/AppVersion.h"
#include "tools/PrototypeScenes.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

/// A value given on the command line, as it can be shown on one line.
std::string Shown(std::string_view text) {
    const bool isPlain = std::ranges::none_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return isPlain ? std::string(text) : fmt::format("{:?}", text);
}

std::string ShownPath(const fs::path& path) {
    return Shown(path.string());
}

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
    // Links followed: one that leads nowhere is refused by the store, with its reason.
    fs::path existing = folder;
    while (!existing.empty() && !Presence::Of(existing).LeadsSomewhere()) existing = existing.parent_path();
    if (existing.empty() || Presence::Of(existing).end == Presence::Kind::Folder) return {};
    return existing == folder ? "is not a folder"
                              : fmt::format("is inside {}, which is not a folder", ShownPath(existing));
}

/// Anything but a regular file might never give an end to read up to. One that cannot be opened would read as empty,
/// and be reported as not parsing.
void CheckRemoteConfig(const fs::path& file) {
    std::error_code ignored;
    if (file.empty()) return;
    if (IsFile(file)) {
        if (std::ifstream(file)) return;
        throw StartupError(
            fmt::format("the remote configuration {} cannot be read: {}", ShownPath(file), std::strerror(errno)));
    }
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error == std::errc::filename_too_long)
        throw StartupError(fmt::format("the remote configuration {} is too long a name for a file", ShownPath(file)));
    if (!fs::exists(status)) {
        if (Presence::Of(file).end == Presence::Kind::Loop)
            throw StartupError(fmt::format(
                "the remote configuration {} is a link, and the links from it lead round in a loop", ShownPath(file)));
        if (fs::is_symlink(file, ignored))
            throw StartupError(fmt::format("the remote configuration {} is a link to {}, which is not there",
                                           ShownPath(file), ShownPath(fs::read_symlink(file, ignored))));
        throw StartupError(fmt::format("there is no remote-configuration file {}", ShownPath(file)));
    }
    throw StartupError(fmt::format("the remote configuration {} is not a regular file", ShownPath(file)));
}

/// A mistake on the command line, said in the player's words rather than the parser's.
struct ArgumentMistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Before the parser sees them. `--data-dir=` gives an empty value that the parser would read as no value at all, and
/// take the next argument for it.
void CheckArguments(const CLI::App& parser, int argc, const char* const* argv) {
    std::set<std::string, std::less<>> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // What follows is no option, and the parser refuses it as such.
        if (argument == "--") break;
        if (!argument.starts_with("--")) continue;
        const std::size_t equals = argument.find('=');
        const std::string name(argument.substr(0, equals));
        const CLI::Option* option = parser.get_option_no_throw(name);
        // The parser would name it after whatever followed it.
        if (!option) throw ArgumentMistake(fmt::format("there is no option {}", Shown(name)));
        if (!given.insert(name).second) throw ArgumentMistake(name + " is given more than once");
        if (equals == argument.size() - 1) throw ArgumentMistake(name + " must not be empty");
        const bool hasValue =
            equals != std::string_view::npos || (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--"));
        if (option->get_expected_min() > 0 && !hasValue) throw ArgumentMistake(name + " needs a value");
    }
}

/// "A, B, C or D".
std::string Alternatives(std::span<const std::string_view> names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

/// Any other name might open a file that is no scene, or a scene that needs another to have run before it.
bool IsPrototypeScene(std::string_view name) {
    return std::ranges::find(kPrototypeScenes, name) != kPrototypeScenes.end();
}

std::string SceneMistake(std::string_view name) {
    return fmt::format("--scene must be {}, not {}", Alternatives(kPrototypeScenes), Shown(name));
}

/// Digits only: neither a sign, an exponent nor a base.
std::optional<int> FrameCount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || !std::isdigit(static_cast<unsigned char>(text[0])))
        throw ArgumentMistake(
            fmt::format("--frames must be a whole number from 0 to {}, not {}", INT_MAX, Shown(text)));
    return count;
}

}  // namespace

std::optional<int> Options::Parse(CLI::App& parser, int argc, const char* const* argv) {
    parser.add_option("--data-dir", dataFolder, "Where progress and analytics are kept")
        ->type_name("DIR")
        ->check(kNotEmpty);
    parser.add_option("--remote-config", remoteConfigFile, "Balancing and feature switches, as JSON")
        ->type_name("FILE")
        ->check(kNotEmpty);
    parser.add_option("--scene", scene, fmt::format("Open a prototype: {}", Alternatives(kPrototypeScenes)))
        ->type_name("NAME")
        ->check(kNotEmpty);
    parser.add_flag("--debug", isDebugEnabled, "The debug screen on F1, and the translation keys L and O");
    std::string frameText;
    parser.add_option("--frames", frameText, "Quit after drawing this many frames")->type_name("N")->check(kNotEmpty);
    parser.set_version_flag("--version", fmt::format("Brindlemar {}", AppVersion()));
    try {
        CheckArguments(parser, argc, argv);
        parser.parse(argc, argv);
        frames = FrameCount(frameText);
        if (!scene.empty() && !IsPrototypeScene(scene)) throw ArgumentMistake(SceneMistake(scene));
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return EXIT_FAILURE;
    } catch (const ArgumentMistake& mistake) {
        Log::Error("{} (see --help)", mistake.what());
        return EXIT_FAILURE;
    }
}

void Options::Resolve() {
    if (scene.empty()) scene = Preload::kStartUpScene;
    if (scene != Preload::kStartUpScene && !IsPrototypeScene(scene)) throw StartupError(SceneMistake(scene));
    const fs::path scenes = Paths::ContentFolder() / "scenes";
    if (!IsFile(scenes / (scene + ".yaml")))
        throw StartupError(fmt::format("there is no scene {} in {}", scene, ShownPath(scenes)));
    CheckRemoteConfig(remoteConfigFile);

    if (dataFolder.empty()) dataFolder = Paths::UserDataFolder();
    if (const std::string problem = FolderProblem(dataFolder); !problem.empty())
        throw StartupError(fmt::format("the data folder {} {}", ShownPath(dataFolder), problem));
    // Once and for all: a link on the way that is pointed elsewhere later, as to another player's folder, must not
    // take this game's files with it.
    dataFolder = Paths::Resolved(dataFolder);
    // Whatever stands at the usual name is the player's, a link to nothing included, and is checked as one given.
    const fs::path usualConfig = UsualRemoteConfig();
    std::error_code ignored;
    if (remoteConfigFile.empty() && fs::exists(fs::symlink_status(usualConfig, ignored))) {
        remoteConfigFile = usualConfig;
        CheckRemoteConfig(remoteConfigFile);
    }
}

std::string Options::RemoteConfigLine() const {
    if (remoteConfigFile.empty()) return {};
    std::string line = fmt::format("The remote configuration is {}", ShownPath(remoteConfigFile));
    const fs::path usualConfig = UsualRemoteConfig();
    std::error_code ignored;
    if (fs::exists(usualConfig, ignored) && !fs::equivalent(usualConfig, remoteConfigFile, ignored))
        line += fmt::format("; {} is not read", ShownPath(usualConfig));
    return line + ".";
}

fs::path Options::UsualRemoteConfig() const {
    return dataFolder / "remote-config.json";
}

}  // namespace brindlemar
