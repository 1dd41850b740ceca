#include <functional>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Options.h"
#include "platform/Log.h"
#include "platform/StartupError.h"
#include "support/AsAPlayer.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::optional<int> Parse(std::vector<const char*> arguments, std::vector<std::string>& messages) {
    arguments.insert(arguments.begin(), "brindlemar");
    Log::Redirect([&messages](Log::Severity, std::string_view message) { messages.emplace_back(message); });
    CLI::App parser;
    Options options;
    const std::optional<int> exitCode = options.Parse(parser, static_cast<int>(arguments.size()), arguments.data());
    Log::Redirect({});
    return exitCode;
}

/// What `Resolve` throws over, or nothing.
std::string Refusal(Options options) {
    try {
        options.Resolve();
        return {};
    } catch (const StartupError& error) {
        return error.what();
    }
}

TEST(Options, AMistakeOnTheCommandLineIsOneLineAndAFailure) {
    const std::vector<const char*> mistakes[] = {
        {"--bogus"},     {"--frames", "-1"}, {"--frames", "abc"}, {"--frames", ""},        {"--scene"},
        {"--scene", ""}, {"stray"},          {"--data-dir", ""},  {"--remote-config", ""},
    };
    for (const auto& arguments : mistakes) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << arguments.front();
        EXPECT_THAT(messages, ElementsAre(HasSubstr("--help"))) << arguments.front();
    }

    // Written with "=", an empty value is not taken for a missing one, nor the next argument for it.
    const std::vector<const char*> emptyValues[] = {
        {"--data-dir="}, {"--data-dir=", "--frames", "5"}, {"--frames", "5", "--remote-config="}, {"--scene="}};
    for (const auto& arguments : emptyValues) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << arguments.back();
        EXPECT_THAT(messages, ElementsAre(HasSubstr("must not be empty"))) << arguments.back();
    }

    // In the player's words, not the parser's.
    const std::pair<std::vector<const char*>, const char*> worded[] = {
        {{"--frames", "99999999999"}, "--frames must be a whole number from 0 to 2147483647, not 99999999999"},
        {{"--frames", "1e3"}, "--frames must be a whole number from 0 to 2147483647, not 1e3"},
        {{"--frames", "0x10"}, "--frames must be a whole number"},
        {{"--frames", "-1"}, "--frames must be a whole number"},
        {{"--frames", "3", "--frames=4"}, "--frames is given more than once"},
        {{"--frames"}, "--frames needs a value"},
        {{"--scene", "--frames", "3"}, "--scene needs a value"},
    };
    for (const auto& [arguments, complaint] : worded) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << arguments.back();
        EXPECT_THAT(messages, ElementsAre(HasSubstr(complaint))) << arguments.back();
    }

    std::vector<std::string> messages;
    EXPECT_EQ(Parse({"--data-dir", "somewhere", "--frames", "3", "--debug"}, messages), std::nullopt);
    EXPECT_THAT(messages, ElementsAre());
}

TEST(Options, AFolderOrFileThatTheGameCannotUseIsRefusedAndNothingIsMade) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("file", "");
    const std::filesystem::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("absent.json", folder.Path() / "dangling.json");
    const std::string longName(300, 'a');
    const std::pair<Options, const char*> cases[] = {
        {{.dataFolder = file}, "is not a folder"},
        {{.dataFolder = "/dev/null"}, "is not a folder"},
        {{.dataFolder = file / "saves"}, "is not a folder"},
        {{.dataFolder = folder.Path() / longName / "saves"}, "too long"},
        {{.dataFolder = folder.Path() / std::string(5000, 'a').replace(200, 1, "/")}, "too long"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = fifo}, "not a regular file"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path()}, "not a regular file"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / "absent.json"}, "no remote-configuration"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / "dangling.json"},
         "dangling.json is a link to absent.json, which is not there"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / longName}, "is too long a name for a file"},
    };
    for (const auto& [options, complaint] : cases) {
        EXPECT_THAT(Refusal(options), HasSubstr(complaint)) << options.dataFolder << " " << options.remoteConfigFile;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}

TEST(Options, ARemoteConfigurationThatCannotBeReadIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path locked = folder.Write("remote-config.json", "{}");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    AsAPlayer(folder.Path(), [&] {
        for (const Options& options :
             {Options{.dataFolder = folder.Path(), .remoteConfigFile = locked}, Options{.dataFolder = folder.Path()}}) {
            const std::string refusal = Refusal(options);
            Demand(refusal.find("cannot be read") != std::string::npos, "refused otherwise: " + refusal);
        }
    });
}

TEST(Options, TheDataFoldersOwnRemoteConfigurationIsHeldToWhatAGivenOneIs) {
    const TemporaryFolder folder;
    const std::filesystem::path usual = folder.Path() / "remote-config.json";
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { std::filesystem::create_symlink("absent.json", usual); },
         "is a link to absent.json, which is not there"},
        {[&] { std::filesystem::create_directory(usual); }, "is not a regular file"},
    };
    for (const auto& [put, complaint] : cases) {
        put();
        EXPECT_THAT(Refusal({.dataFolder = folder.Path()}), HasSubstr(complaint));
        std::filesystem::remove(usual);
    }

    Options options{.dataFolder = folder.Path()};
    options.Resolve();
    EXPECT_EQ(options.remoteConfigFile, std::filesystem::path());
}

TEST(Options, AFolderThatIsNotThereYetIsTaken) {
    const TemporaryFolder folder;
    Options options{.dataFolder = folder.Path() / "new" / "saves"};
    options.Resolve();
    EXPECT_EQ(options.dataFolder, folder.Path() / "new" / "saves");
}

}  // namespace
}  // namespace brindlemar
