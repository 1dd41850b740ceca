#pragma once

#include <string>

namespace brindlemar {

/// Exactly `decimals` decimals: "2.50". Halves round away from zero, the separator is the player's own, and what
/// rounds to zero has no sign.
std::string FixedText(float value, int decimals);

/// The same without trailing zeros: "2.5", "3".
std::string TrimmedText(float value, int maxDecimals = 2);

}  // namespace brindlemar
