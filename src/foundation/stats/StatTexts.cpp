#include "foundation/stats/StatTexts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/text/NumberText.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/Texts.h"
#include "foundation/wallet/CurrencyStr.h"
#include "run/GameManager.h"

namespace brindlemar {

std::string WithUpgradePreview(std::string_view value, std::string_view change) {
    // A line of numbers alone would run from the left even in a language read from the right, the other way from one
    // that holds a unit in its letters: the mark starts both from the right, the change after the value.
    constexpr std::string_view kFromTheRight = "\u200F";
    return fmt::format("{}{} <color=#{}>({})</color>", Localization::IsReadFromTheRight() ? kFromTheRight : "", value,
                       GameManager::Instance()->GetBonusColorStr(), change);
}

std::string FormatDamage(float damage, std::optional<float> next) {
    // Short enough for its panel however far a weapon is upgraded; below a thousand, the change is the difference
    // of the two figures as they are shown.
    if (!(std::max(damage, next.value_or(damage)) < 1000)) {
        const std::string text = CurrencyStr::FormatFigure(damage);
        return next ? WithUpgradePreview(text, "+" + CurrencyStr::FormatFigure(*next - damage)) : text;
    }
    const std::string text = TrimmedText(damage);
    return next ? WithUpgradePreview(text, ChangeText(damage, *next)) : text;
}

std::string FormatCooldown(float seconds, std::optional<float> next) {
    const std::string text = Translated("l_seconds", TrimmedText(seconds));
    return next ? WithUpgradePreview(text, ChangeText(seconds, *next)) : text;
}

}  // namespace brindlemar
