#pragma once

namespace brindlemar {

class Playtest;

/// Whether the tutorial's overlay is up, waiting for the player.
bool IsTutorialShown();

/// Gets through one phase of the tutorial by doing what the overlay points at: its button, its spotlight, or the drag
/// that its hand makes. False when it is not up, or points at nothing that can be done.
bool FollowTutorial(Playtest& game);

}  // namespace brindlemar
