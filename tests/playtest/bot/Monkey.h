#pragma once

namespace brindlemar {

class Playtest;

/// Taps, drags, waits, types and leaves the game at random for that many real seconds, mostly where there is a button
/// or a piece. Returns false, early, when the game has stood still for two minutes and the bot cannot move it either.
[[nodiscard]] bool PlayLikeAMonkey(Playtest& game, float seconds);

}  // namespace brindlemar
