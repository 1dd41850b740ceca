/*
 * Splits markup into pieces of text with their colours, in one pass that both functions share:
 * Parse keeps a colour for each UTF-16 unit, WithoutTags only the text.
 */
#include "engine/text/RichText.h"

#include <unicode/unistr.h>

namespace brindlemar {
namespace {

constexpr std::string_view kColorTag = "<color=";

/// Calls `onPiece(text, color)` for each stretch between tags.
template <class OnPiece>
void ForEachPiece(std::string_view markup, OnPiece onPiece) {
    // The bottom entry stands for no colour and is never popped, so a stray closing tag does no
    // harm.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!markup.empty()) {
        // Without a closing bracket, find gives npos, and adding 1 wraps it to 0: the token is
        // empty and the rest counts as text.
        std::string_view token = markup.substr(0, markup.starts_with('<') ? markup.find('>') + 1 : 0);
        const std::optional<Color> color =
            token.starts_with(kColorTag)
                ? Color::Parse(token.substr(kColorTag.size(), token.size() - kColorTag.size() - 1))
                : std::nullopt;
        if (color) {
            colors.push_back(color);
        } else if (token == "</color>") {
            if (colors.size() > 1) colors.pop_back();
        } else if (token == "<br>") {
            onPiece("\n", colors.back());
        } else {
            // Searching from 1 steps over an unknown tag's own bracket, so the loop always moves
            // on.
            token = markup.substr(0, markup.find('<', 1));
            onPiece(token, colors.back());
        }
        markup.remove_prefix(token.size());
    }
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    ForEachPiece(markup, [&](std::string_view piece, std::optional<Color> color) {
        const auto wide = icu::UnicodeString::fromUTF8(piece);
        text.units.append(wide.getBuffer(), wide.length());
        // Only the units just added take this colour.
        text.colors.resize(text.units.size(), color);
    });
    return text;
}

std::string WithoutTags(std::string_view markup) {
    std::string text;
    ForEachPiece(markup, [&](std::string_view piece, std::optional<Color>) { text += piece; });
    return text;
}

}  // namespace brindlemar
