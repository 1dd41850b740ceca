#include "app/Refusal.h"

#include "app/Options.h"

namespace brindlemar {

std::string RefusalReason(std::string_view reason) {
    std::string sentence(reason);
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() += 'A' - 'a';
    return sentence;
}

bool IsRefusalBoxed(const Options& options, bool isErrorATerminal) {
    return !options.frames && !isErrorATerminal;
}

}  // namespace brindlemar
