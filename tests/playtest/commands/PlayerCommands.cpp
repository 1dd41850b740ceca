/*
 * Turns a player's gestures, and a few acts that only a test has, such as setting the clock, into
 * calls on the Playtest. The handlers read their arguments from left to right and add nothing to
 * the answer. Where a call reports that it could not be done, the handler throws CommandFailure
 * with the reason.
 */
#include "playtest/Command.h"
#include "playtest/TutorialFollower.h"

namespace brindlemar {
namespace {

const Command kWait("wait", [](Playtest& game, Arguments& arguments, Json&) { game.Wait(arguments.Number()); });

const Command kTap("tap", [](Playtest& game, Arguments& arguments, Json&) {
    // A number means a point to tap; a word names a button's handler, and an index after it picks
    // among several, 0 when left out.
    if (arguments.IsNumberNext()) return game.Tap(arguments.Point());
    const std::string handler = arguments.Word();
    const int index = arguments.IsEmpty() ? 0 : arguments.Integer();
    if (!game.Tap(handler, index)) throw CommandFailure("no such button is on show, or something covers it");
});

const Command kDrag("drag", [](Playtest& game, Arguments& arguments, Json&) {
    // Read in a statement of its own, because C++ leaves open in which order the arguments of a
    // call are evaluated, and the two points could change places.
    const Vec2 from = arguments.Point();
    game.Drag(from, arguments.Point());
});

const Command kKey("key", [](Playtest& game, Arguments& arguments, Json&) { game.Key(arguments.Rest()); });

const Command kType("type", [](Playtest& game, Arguments& arguments, Json&) { game.Type(arguments.Rest()); });

const Command kClock("clock", [](Playtest& game, Arguments& arguments, Json&) {
    const std::optional<LocalTime> now = LocalTime::Parse(arguments.Rest());
    if (!now) throw CommandFailure("a time is written 2026-03-01 12:00:00");
    game.SetClock(*now);
});

const Command kFollow("follow", [](Playtest& game, Arguments&, Json&) {
    if (!FollowTutorial(game)) throw CommandFailure("the tutorial points at nothing");
});

const Command kRestart("restart", [](Playtest& game, Arguments&, Json&) { game.Restart(); });

const Command kShot("shot", [](Playtest& game, Arguments& arguments, Json&) {
    if (!game.Shot(arguments.Rest())) throw CommandFailure("the picture cannot be written");
});

}  // namespace
}  // namespace brindlemar
