#pragma once

#include <string_view>

namespace brindlemar {

class Label;

/// Puts what a description says before its first line break in `headline`, which is hidden when there is no break, and
/// the rest in `body`.
void ShowWithHeadline(std::string_view text, Label& headline, Label& body);

}  // namespace brindlemar
