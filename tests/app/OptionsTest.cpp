/*
 * Holds the command line and the start-up checks to the words a player reads. Parse covers the
 * reading of arguments and collects what is logged; an exit code means stop, nullopt means go on.
 * Refusal covers Resolve, which checks the folders and files named, and turns its StartupError
 * into text. The cases are mostly tables that pair an input with the words it must bring. Tests
 * that need files make them in a TemporaryFolder of their own.
 */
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
    // The first argument is by custom the program's own name and is skipped, so without it the
    // first real one would go unread.
    arguments.insert(arguments.begin(), "brindlemar");
    Log::Redirect([&messages](Log::Severity, std::string_view message) { messages.emplace_back(message); });
    CLI::App parser;
    Options options;
    const std::optional<int> exitCode = options.Parse(parser, static_cast<int>(arguments.size()), arguments.data());
    // The sink refers to the caller's messages and the log is shared, so the sink is taken out
    // before that list can go away.
    Log::Redirect({});
    return exitCode;
}

/// What `Resolve` throws over, or nothing.
std::string Refusal(Options options) {
    // Works on a copy, as Resolve rewrites the options. Only a StartupError becomes text; any
    // other exception goes on and fails the test.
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
    // One matcher in ElementsAre means exactly one message, so a mistake that logged two lines
    // would fail as well. The list is new for each row, or earlier messages would add up.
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
        // The wording differs from that for a missing value, so the two cases cannot be mixed up
        // unnoticed.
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
        {{"--frames", "1\n2"}, R"(not "1\n2")"},
        {{"--Scene", "Prison"}, "there is no option --Scene (see --help)"},
        {{"--scene", "Prison", "--bogus=1"}, "there is no option --bogus (see --help)"},
    };
    // 99999999999 is a whole number but more than an int holds, while 1e3 and 0x10 are numbers in
    // notations that are not taken. The value with a line break must come back quoted and escaped,
    // which keeps the complaint on one line.
    for (const auto& [arguments, complaint] : worded) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << arguments.back();
        EXPECT_THAT(messages, ElementsAre(HasSubstr(complaint))) << arguments.back();
    }

    std::vector<std::string> messages;
    // A good command line gives no exit code and logs nothing.
    EXPECT_EQ(Parse({"--data-dir", "somewhere", "--frames", "3", "--debug"}, messages), std::nullopt);
    EXPECT_THAT(messages, ElementsAre());
}

TEST(Options, ASceneIsOneOfThePrototypesByItsNameAndNothingElse) {
    // Parse accepts these names without a word; the table below shows that nothing near them will
    // do.
    for (const char* scene : {"Prison", "Skirmish", "Incrementals", "Controllers"}) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse({"--scene", scene}, messages), std::nullopt) << scene;
        EXPECT_THAT(messages, ElementsAre()) << scene;
    }

    constexpr std::string_view kList = "--scene must be Prison, Skirmish, Incrementals or Controllers, not ";
    // A path reaches a content file that is no scene, and the game's own scenes need the start-up to run first.
    const std::pair<std::vector<const char*>, std::string_view> mistakes[] = {
        {{"--scene", "../templates/managers/quests"}, "../templates/managers/quests"},
        {{"--scene=../scenes/Prison"}, "../scenes/Prison"},
        {{"--scene", "/tmp/Prison"}, "/tmp/Prison"},
        {{"--scene", "Game"}, "Game"},
        {{"--scene", "Boot"}, "Boot"},
        {{"--scene", "prison"}, "prison"},
        {{"--scene", "Prison "}, "Prison "},
        {{"--scene", "Prïson"}, "Prïson"},
        {{"--scene", "Prison\n"}, R"("Prison\n")"},
    };
    // A plain string in ElementsAre must equal the whole message, so the list, the name and the
    // hint are held to the letter. Neither case nor a trailing space is forgiven. Prïson is shown
    // as it is, and only the name with a line break is quoted and escaped.
    for (const auto& [arguments, shown] : mistakes) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << shown;
        EXPECT_THAT(messages, ElementsAre(fmt::format("{}{} (see --help)", kList, shown))) << shown;
    }

    // Parsing the bare program name is enough to put the options into the parser, whose help can
    // then be read.
    CLI::App parser;
    Options options;
    const char* const name[] = {"brindlemar"};
    options.Parse(parser, 1, name);
    EXPECT_THAT(parser.help(), HasSubstr("Open a prototype: Prison, Skirmish, Incrementals or Controllers"));
}

TEST(Options, AFolderOrFileThatTheGameCannotUseIsRefusedAndNothingIsMade) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("file", "");
    // Opening a fifo to read waits for a writer, so a check that opened the file before asking its
    // type would hang here.
    const std::filesystem::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // These targets are relative, so they are looked up from the folder that holds the link. No
    // absent.json is ever made, and loop1 and loop2 lead to each other.
    std::filesystem::create_symlink("absent.json", folder.Path() / "dangling.json");
    std::filesystem::create_symlink("loop2", folder.Path() / "loop1");
    std::filesystem::create_symlink("loop1", folder.Path() / "loop2");
    // Linux allows 255 bytes in a name on its usual file systems and 4096 in a path. These 300
    // break the first limit; the 5000 below, cut by a slash after 200, leave a second name of 4799
    // and break both.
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
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / "loop1"},
         "loop1 is a link, and the links from it lead round in a loop"},
        {{.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / longName}, "is too long a name for a file"},
    };
    for (const auto& [options, complaint] : cases) {
        // When nothing is refused the text is empty, which holds none of the complaints, so a case
        // let through fails too.
        EXPECT_THAT(Refusal(options), HasSubstr(complaint)) << options.dataFolder << " " << options.remoteConfigFile;
    }
    // The five are file, fifo, dangling.json, loop1 and loop2; a sixth would mean that a refused
    // case had made something.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 5);
}

TEST(Options, ARemoteConfigurationThatCannotBeReadIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path locked = folder.Write("remote-config.json", "{}");
    // Without any permission bits the file's owner cannot read it, though root still could.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    AsAPlayer(folder.Path(), [&] {
        // The same locked file is reached both ways: named outright, and found as the data
        // folder's own.
        for (const Options& options :
             {Options{.dataFolder = folder.Path(), .remoteConfigFile = locked}, Options{.dataFolder = folder.Path()}}) {
            const std::string refusal = Refusal(options);
            Demand(refusal.find("cannot be read") != std::string::npos, "refused otherwise: " + refusal);
        }
    });
}

TEST(Options, TheRemoteConfigurationInUseIsSaidTheSameWayWhicheverItIs) {
    const TemporaryFolder folder;
    // Each call starts from fresh options, because Resolve changes them. The folder stays the
    // same, so what the test writes into it builds up from one call to the next.
    const auto lineOf = [&folder](std::filesystem::path given) {
        Options options{.dataFolder = folder.Path(), .remoteConfigFile = std::move(given)};
        options.Resolve();
        return options.RemoteConfigLine();
    };
    const std::filesystem::path given = folder.Write("given.json", "{}");
    const std::string usual = (folder.Path() / "remote-config.json").string();
    // With no file given and none in the folder, there is nothing to say.
    EXPECT_EQ(lineOf({}), "");
    // The folder has no file of its own yet, so the line names only the given one.
    EXPECT_EQ(lineOf(given), "The remote configuration is " + given.string() + ".");

    folder.Write("remote-config.json", "{}");
    EXPECT_EQ(lineOf({}), "The remote configuration is " + usual + ".");
    // Now both exist: the given one wins, and the line says that the other is passed over.
    EXPECT_EQ(lineOf(given), "The remote configuration is " + given.string() + "; " + usual + " is not read.");
    // A name that holds a line break stays on one line.
    const std::filesystem::path broken = folder.Write("a\nb.json", "{}");
    // The {:?} format of fmt quotes and escapes a string, so the break in the name comes out as a
    // backslash and an n.
    EXPECT_EQ(lineOf(broken), fmt::format("The remote configuration is {:?}; {} is not read.", broken.string(), usual));
    EXPECT_THAT(Refusal({.dataFolder = folder.Path(), .remoteConfigFile = folder.Path() / "none\nb.json"}),
                HasSubstr(fmt::format("{:?}", (folder.Path() / "none\nb.json").string())));
    // The data folder's own, named by another path.
    EXPECT_EQ(lineOf(folder.Path() / "." / "remote-config.json"),
              "The remote configuration is " + (folder.Path() / "." / "remote-config.json").string() + ".");
}

TEST(Options, TheDataFoldersOwnRemoteConfigurationIsHeldToWhatAGivenOneIs) {
    const TemporaryFolder folder;
    const std::filesystem::path usual = folder.Path() / "remote-config.json";
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { std::filesystem::create_symlink("absent.json", usual); },
         "is a link to absent.json, which is not there"},
        {[&] { std::filesystem::create_directory(usual); }, "is not a regular file"},
    };
    // Each case puts something in the same place, so it must be cleared before the next. remove
    // takes away the link itself and not its target, and a folder only while it is empty.
    for (const auto& [put, complaint] : cases) {
        put();
        EXPECT_THAT(Refusal({.dataFolder = folder.Path()}), HasSubstr(complaint));
        std::filesystem::remove(usual);
    }

    Options options{.dataFolder = folder.Path()};
    options.Resolve();
    // With no file given and none in the folder, Resolve succeeds and the path stays empty: the
    // folder's own configuration is optional.
    EXPECT_EQ(options.remoteConfigFile, std::filesystem::path());
}

TEST(Options, AFolderThatIsNotThereYetIsTaken) {
    const TemporaryFolder folder;
    // Neither "new" nor "saves" exists, so the check has to cope with more than one missing level,
    // and the path comes back as it was given.
    Options options{.dataFolder = folder.Path() / "new" / "saves"};
    options.Resolve();
    EXPECT_EQ(options.dataFolder, folder.Path() / "new" / "saves");
}

TEST(Options, ADataFolderIsWhereItsLinksLedAsTheGameStarted) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "mine");
    // The link leads to its neighbour "mine", so profile/saves becomes mine/saves even though
    // "saves" is not there yet. As the resolved path is what is kept, pointing the link elsewhere
    // later does not move the data folder of a running game.
    std::filesystem::create_directory_symlink("mine", folder.Path() / "profile");
    Options options{.dataFolder = folder.Path() / "profile" / "saves"};
    options.Resolve();
    EXPECT_EQ(options.dataFolder, folder.Path() / "mine" / "saves");
}

}  // namespace
}  // namespace brindlemar
