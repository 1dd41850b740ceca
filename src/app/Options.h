#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace brindlemar {

/// What the command line asks of the game.
struct Options {
    std::filesystem::path dataFolder;
    /// Empty for remote-config.json in the data folder, if there is one.
    std::filesystem::path remoteConfigFile;
    /// Empty for the start-up scene.
    std::string scene;
    bool isDebugEnabled = false;
    std::optional<int> frames;

    /// Adds these options to the ones `parser` already has and reads them all. Returns an exit code when the program
    /// has nothing more to do, as after --help or a mistake.
    std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv);

    /// Fills in what was left empty. Throws `StartupError` over a scene or a file that is not there.
    void Resolve();
    /// After `Resolve`: which remote configuration is read, for standard error, whichever it is; empty for none.
    std::string RemoteConfigLine() const;

private:
    std::filesystem::path UsualRemoteConfig() const;
};

}  // namespace brindlemar
