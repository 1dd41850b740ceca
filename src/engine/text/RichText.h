#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace brindlemar {

/// A text with its `<color=#RRGGBB>`, `</color>` and `<br>` tags worked out. What is not such a tag stays as written.
struct RichText {
    std::u16string units;
    /// One for each unit; none outside colour tags.
    std::vector<std::optional<Color>> colors;

    static RichText Parse(std::string_view markup);
};

/// The text as a player reads it, with a new line for each `<br>`.
std::string WithoutTags(std::string_view markup);

}  // namespace brindlemar
