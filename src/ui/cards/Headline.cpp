/*
 * Splits a description at its first "<br>" and gives the two parts to two labels.
 */
#include "ui/cards/Headline.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void ShowWithHeadline(std::string_view text, Label& headline, Label& body) {
    constexpr std::string_view kLineBreak = "<br>";
    const std::size_t end = text.find(kLineBreak);
    const bool hasHeadline = end != std::string_view::npos;
    headline.Object().SetActive(hasHeadline);
    // Without a break `end` is npos and this takes the whole text, which does not show because the
    // headline was just hidden.
    headline.SetText(text.substr(0, end));
    // For "Fire<br>Burns" the break is at 4, so the body starts at 4 + 4 = 8 with "Burns". Later
    // breaks stay in the body.
    body.SetText(hasHeadline ? text.substr(end + kLineBreak.size()) : text);
}

}  // namespace brindlemar
