#pragma once

#include <array>
#include <string_view>

namespace brindlemar {

/// The scenes besides the game's own that a player may start in, as `--help` and the README name them.
inline constexpr std::array<std::string_view, 4> kPrototypeScenes = {"Prison", "Skirmish", "Incrementals",
                                                                     "Controllers"};

}  // namespace brindlemar
