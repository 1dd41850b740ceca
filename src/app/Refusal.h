#pragma once

#include <string>
#include <string_view>

namespace brindlemar {

struct Options;

/// The reason that the game gives for not starting, as a sentence of its own: it follows "error: " on standard error,
/// and a heading in the box.
std::string RefusalReason(std::string_view reason);

/// A box waits for a click that no script gives. Desktop programs show one where a person may be the only one to see
/// why they stopped; a launch that counts its frames, or whose standard error is a terminal, has its line there only.
bool IsRefusalBoxed(const Options& options, bool isErrorATerminal);

}  // namespace brindlemar
