#pragma once

namespace brindlemar {

class Playtest;

/// Taps the card on offer that helps the run most, of those that need no reward request; false when there is none.
bool PickCard(Playtest& game);
/// Taps the leftmost card on offer that needs no reward request, as someone does who has yet to learn the cards.
bool PickLeftmostCard(Playtest& game);

}  // namespace brindlemar
