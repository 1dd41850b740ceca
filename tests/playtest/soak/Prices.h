#pragma once

#include <string>
#include <vector>

namespace brindlemar {

/// What the menu would charge or pay below one whole coin, gem or token, in the player's words: each price that a tap
/// can pay now, the evolve, and each prize of the wheel when it is on. Empty outside the scene "Game".
std::vector<std::string> PricesBelowOne();

}  // namespace brindlemar
