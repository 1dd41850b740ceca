/*
 * Runs the driver: it parses the options, starts one Playtest, then runs each line of standard
 * input as a command and writes a line of JSON for it until the input ends. The options write
 * straight into the settings and the skill, so parsing has to be over before the game is built. A
 * std::runtime_error that gets as far as main is logged and ends the driver with a failure code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/Log.h"
#include "playtest/Command.h"
#include "playtest/commands/BotSkill.h"

namespace brindlemar {
namespace {

constexpr int kLargestWindow = 8192;

void AddDriverOptions(CLI::App& parser, Playtest::Settings& settings, Skill& skill) {
    HeadlessPlatform::Settings& machine = settings.machine;
    const auto setClock = [&machine](const std::string& text) {
        const std::optional<LocalTime> now = LocalTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "a time is written 2026-03-01 12:00:00");
        machine.now = *now;
    };
    const auto setWindow = [&machine](std::pair<int, int> size) { machine.windowPixels = {size.first, size.second}; };

    parser.add_option("--seed", settings.seed, "The same seed and commands give the same answers");
    parser.add_option_function<std::string>("--now", setClock, "The local clock at the start");
    // The delimiter splits 540x960 into the pair 540 and 960, and the range holds for each of the
    // two.
    parser.add_option_function<std::pair<int, int>>("--window", setWindow, "Its pixels: 540x960, or 540x1260 for 9:21")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestWindow));
    parser.add_option("--language", machine.locale.language, "The system's language, like ja");
    AddSkillOption(parser, skill);
}

}  // namespace
}  // namespace brindlemar

int main(int argc, char** argv) {
    using namespace brindlemar;

    CLI::App parser("Plays Brindlemar without a window: a command a line in, a line of JSON out.");
    // No command reads what was played or felt, and a long campaign would keep every sound of it.
    Playtest::Settings settings{.machine = {.keepsRecord = false}, .playsTutorial = true};
    Skill skill = Skill::Strong;
    AddDriverOptions(parser, settings, skill);
    // A value means that the process ends here with that exit code, before a game exists.
    if (const std::optional<int> exitCode = settings.options.Parse(parser, argc, argv)) return *exitCode;
    PlayWithSkill(skill);
    try {
        Playtest game(settings);
        // Said as the game says it: the driver passes on only what the game logs as errors.
        if (const std::string line = game.GetOptions().RemoteConfigLine(); !line.empty())
            fmt::print(stderr, "{}\n", line);
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer, so whoever matches answers to lines must not count them.
            if (Arguments(line).IsEmpty()) continue;
            // std::endl flushes, so a driver waiting on a pipe gets each answer before it sends
            // the next command. Bytes that are not valid UTF-8 are replaced, where dump would
            // throw by default.
            std::cout << Command::Run(game, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
