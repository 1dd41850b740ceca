#pragma once

#include <span>

#include <fmt/core.h>

#include "engine/math/Color.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

/// Puts the values in the places of "{0}", "{1}" and so on. One without a value is reported and ends the filling.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> values);

/// The translation with its placeholders filled: `Translated("killEnemies", 20)` gives "Defeat 20 enemies".
template <class... Values>
std::string Translated(std::string_view key, const Values&... values) {
    const std::string texts[] = {fmt::format("{}", values)...};
    return FillPlaceholders(GetTranslation(key), texts);
}

/// The translation, a space and the value: `Labelled("l_level", 3)` gives "Level 3".
template <class Value>
std::string Labelled(std::string_view key, const Value& value) {
    return fmt::format("{} {}", GetTranslation(key), value);
}

/// The text inside a colour tag.
std::string Colored(std::string_view text, Color color);

}  // namespace brindlemar
