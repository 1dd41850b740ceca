/*
 * Works on string views that are narrowed from the front while searching, so text is copied only
 * into the results. Counting and cutting characters share one test for the byte that starts a
 * character, so they agree on where each begins. The cut returns a view into the caller's text,
 * which must outlive it.
 */
#include "engine/text/Strings.h"

#include <algorithm>
#include <charconv>

namespace brindlemar {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool StartsCharacter(char byte) {
    // Continuation bytes in UTF-8 look like 10xxxxxx: of the two bytes 0xC3 0xA9, only the first
    // starts a character.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    for (size_t found; !pattern.empty() && (found = text.find(pattern)) != text.npos;) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Splitting "a,,b" at commas gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t found; (found = text.find(separator)) != text.npos; text.remove_prefix(found + 1)) {
        pieces.emplace_back(text.substr(0, found));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // "12px" parses as 12 but stops before the end, so it is refused.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
    // The count drops only at the start of a character, and the search stops at the first one too
    // many. The last character wanted thus keeps all its bytes.
    const auto end = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; });
    return {text.begin(), end};
}

}  // namespace brindlemar
