/*
 * Lets the driver hand the game to a bot: `play` reports on one run, `campaign` on a list of runs,
 * and `monkey` on whether aimless play got stuck. The first two turn each RunReport into JSON and
 * share one skill for the whole process. AddSkillOption only fills the caller's variable, so the
 * caller has to pass the result on to PlayWithSkill before the first command.
 */
#include <CLI/CLI.hpp>

#include "playtest/Command.h"
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/Monkey.h"
#include "playtest/commands/BotSkill.h"

namespace brindlemar {
namespace {

/// One driver plays with one skill.
Skill& ChosenSkill() {
    static Skill skill = Skill::Strong;
    return skill;
}

const char* NameOf(Outcome outcome) {
    // Indexed by the enumerator's value, so the names must stand in the order of Outcome, and a
    // new outcome needs one here.
    constexpr const char* kNames[] = {"won", "lost", "stopped", "stuck"};
    return kNames[static_cast<int>(outcome)];
}

const Command kPlay("play", [](Playtest& game, Arguments& arguments, Json& answer) {
    // Without an argument PlayRun gets no number at all, which is not the same as 0.
    const RunReport run =
        PlayRun(game, arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Integer()), ChosenSkill());
    answer["outcome"] = NameOf(run.outcome);
    answer["wave"] = run.wave;
    answer["gameSeconds"] = run.gameSeconds;
    answer["met"] = run.met;
});

const Command kCampaign("campaign", [](Playtest& game, Arguments& arguments, Json& answer) {
    answer["runs"] = Json::array();
    for (const RunReport& run : PlayCampaign(game, arguments.Integer(), ChosenSkill())) {
        answer["runs"].push_back({{"timeline", run.timeline},
                                  {"world", run.world},
                                  {"level", run.level},
                                  {"outcome", NameOf(run.outcome)},
                                  {"wave", run.wave},
                                  {"waveCount", run.waveCount},
                                  {"gameSeconds", run.gameSeconds},
                                  {"met", run.met}});
    }
});

const Command kMonkey("monkey", [](Playtest& game, Arguments& arguments, Json& answer) {
    answer["stuck"] = !PlayLikeAMonkey(game, arguments.Number());
});

}  // namespace

void AddSkillOption(CLI::App& parser, Skill& skill) {
    // Holds `skill` by reference and runs only when the parser meets the option, so the variable
    // has to outlive the parsing.
    const auto setSkill = [&skill](const std::string& name) {
        if (!SkillNames().contains(name)) throw CLI::ValidationError("--skill", "is strong or novice");
        skill = SkillNames().at(name);
    };
    parser
        .add_option_function<std::string>("--skill", setSkill,
                                          "How well the bot plays: strong, or novice as on a first day")
        ->type_name("strong|novice");
}

void PlayWithSkill(Skill skill) {
    ChosenSkill() = skill;
}

}  // namespace brindlemar
