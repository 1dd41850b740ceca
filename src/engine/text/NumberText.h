#pragma once

#include <string>

namespace brindlemar {

/// Exactly `decimals` decimals: "2.50". Halves round away from zero, the separator is the player's own, and what
/// rounds to zero has no sign.
std::string FixedText(float value, int decimals);

/// The same without trailing zeros: "2.5", "3".
std::string TrimmedText(float value, int maxDecimals = 2);

/// What takes `from` to `to` as `TrimmedText` writes the two, signed, and with the decimals of the more precise of
/// them: from 1.5 to 1.68 is "+0.18", from 1.68 to 1.88 "+0.20", from 0.93 to 0.9 "-0.03", from 3 to 4 "+1".
std::string ChangeText(float from, float to, int maxDecimals = 2);

}  // namespace brindlemar
