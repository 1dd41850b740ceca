/*
 * Fills numbered placeholders in a text and wraps text in colour tags.
 */
#include "foundation/localization/Texts.h"

#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "platform/Log.h"

namespace brindlemar {

std::string FillPlaceholders(std::string_view format, std::span<const std::string> values) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        // Anything but a number between the braces becomes -1, which is no valid index. Without a
        // closing brace the substring runs to the end, and the test below catches it.
        const int index = ParseInt(rest.substr(open + 1, close - open - 1)).value_or(-1);
        if (close == rest.npos || !HasIndex(values, index)) {
            Log::Error("The text \"{}\" has a placeholder without a value.", format);
            break;
        }
        text.append(rest.substr(0, open)).append(values[index]);
        // Moves past the inserted value's placeholder, so braces inside a value are not filled in
        // turn. After a break, the rest is appended with its braces as they are.
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.Hex(), text);
}

}  // namespace brindlemar
