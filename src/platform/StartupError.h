#pragma once

#include <stdexcept>

namespace brindlemar {

/// Why the game cannot start, in one line meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brindlemar
