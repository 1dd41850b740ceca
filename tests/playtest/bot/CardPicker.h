#pragma once

namespace brindlemar {

class Playtest;

/// Taps the card on offer that helps the run most, of those that need no reward request; false when there is none.
bool PickCard(Playtest& game);

}  // namespace brindlemar
