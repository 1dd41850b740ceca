#include "playtest/Command.h"
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/Monkey.h"

namespace brindlemar {
namespace {

const char* NameOf(Outcome outcome) {
    constexpr const char* kNames[] = {"won", "lost", "stopped", "stuck"};
    return kNames[static_cast<int>(outcome)];
}

const Command kPlay("play", [](Playtest& game, Arguments& arguments, Json& answer) {
    const RunReport run = PlayRun(game, arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Integer()));
    answer["outcome"] = NameOf(run.outcome);
    answer["wave"] = run.wave;
    answer["gameSeconds"] = run.gameSeconds;
    answer["met"] = run.met;
});

const Command kCampaign("campaign", [](Playtest& game, Arguments& arguments, Json& answer) {
    answer["runs"] = Json::array();
    for (const RunReport& run : PlayCampaign(game, arguments.Integer())) {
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
}  // namespace brindlemar
