#pragma once

#include <string>

namespace brindlemar {

/// Tells the player in a window of the system's own why the game cannot go on, and waits until they close it. On a
/// machine without a display it returns at once, having shown nothing.
void ShowSystemMessage(const std::string& title, const std::string& message);

}  // namespace brindlemar
