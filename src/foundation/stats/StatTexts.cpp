#include "foundation/stats/StatTexts.h"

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
    // Short enough for its panel however far a weapon is upgraded.
    const std::string text = CurrencyStr::FormatFigure(damage);
    return next ? WithUpgradePreview(text, "+" + CurrencyStr::FormatFigure(*next - damage)) : text;
}

std::string FormatCooldown(float seconds, std::optional<float> next) {
    const std::string text = Translated("l_seconds", TrimmedText(seconds));
    return next ? WithUpgradePreview(text, TrimmedText(*next - seconds)) : text;
}

}  // namespace brindlemar
