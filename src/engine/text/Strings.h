#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlemar {

/// What has been put in is not searched again. An empty `pattern` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// A whole number with an optional sign and optional blanks around it; anything else, or too large a one, gives none.
std::optional<int> ParseInt(std::string_view text);

/// How many characters a UTF-8 text holds.
int CountCharacters(std::string_view text);

/// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace brindlemar
