/*
 * Runs one trial, chosen on the command line by kind and number, in RunApart, and turns its fate
 * into a printed line and an exit code.
 */
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "playtest/soak/Process.h"
#include "playtest/soak/Trials.h"

namespace brindlemar {
namespace {

constexpr float kMonkeySeconds = 900;
constexpr int kKillsInACampaign = 25;
constexpr int kLaunchesOnASave = 100;
constexpr int kKillsOfARecovery = 25;

void RunTrial(const std::string& kind, int number, std::optional<int> onlyLaunch) {
    if (kind == "monkey") return Trials::Monkey(number, kMonkeySeconds);
    if (kind == "kills") return Trials::Kills(number, kKillsInACampaign);
    if (kind == "recoveries") return Trials::Recoveries(number, kKillsOfARecovery);
    // Launches are numbered across trials: trial 3 covers 300 to 399. So --only takes 342, not 42,
    // and still needs the trial's number beside it. Whatever is not one of the three kinds above
    // ends here, which the parser's list of kinds limits to launches.
    const int failures = onlyLaunch ? Trials::Launches(number, *onlyLaunch, 1)
                                    : Trials::Launches(number, number * kLaunchesOnASave, kLaunchesOnASave);
    Demand(failures == 0, fmt::format("{} launches went wrong", failures));
}

}  // namespace
}  // namespace brindlemar

int main(int argc, char** argv) {
    using namespace brindlemar;

    CLI::App parser(
        "Tries to break Brindlemar. A trial is a quarter of an hour of monkey, 25 kills, 25 kills of a recovery or 100 "
        "launches.");
    std::string kind;
    int number = 0;
    std::optional<int> onlyLaunch;
    parser.add_option("kind", kind)->required()->check(CLI::IsMember({"monkey", "kills", "recoveries", "launches"}));
    parser.add_option("trial", number, "Its number")->required()->check(CLI::Range(0, 1'000'000));
    parser.add_option("--only", onlyLaunch, "The one launch of the trial to repeat");
    CLI11_PARSE(parser, argc, argv);

    // Any fate but Finished counts as a failure, whether the trial threw or crashed.
    const bool hasHeld = RunApart([&] { RunTrial(kind, number, onlyLaunch); }) == Fate::Finished;
    fmt::print("{} {} {}\n", kind, number, hasHeld ? "passed" : "FAILED");
    return hasHeld ? EXIT_SUCCESS : EXIT_FAILURE;
}
