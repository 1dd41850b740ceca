/*
 * Words a refusal to start and decides whether it also gets a window.
 */
#include "app/Refusal.h"

#include "app/Options.h"

namespace brindlemar {

std::string RefusalReason(std::string_view reason) {
    std::string sentence(reason);
    if (sentence.empty()) return sentence;
    // Only a leading a to z is shifted, by -32: 't' (116) becomes 'T' (84), while a digit or a
    // UTF-8 byte stays as it is.
    if (sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() += 'A' - 'a';
    if (std::string_view(".!?").find(sentence.back()) == std::string_view::npos) sentence += '.';
    return sentence;
}

// The test is whether a frame count was given, not its value, so --frames 0 keeps the box away
// too.
bool IsRefusalBoxed(const Options& options, bool isErrorATerminal) {
    return !options.frames && !isErrorATerminal;
}

}  // namespace brindlemar
