#include "foundation/stats/StatTexts.h"

#include <fmt/core.h>

#include "engine/text/NumberText.h"
#include "foundation/localization/Texts.h"
#include "run/GameManager.h"

namespace brindlemar {

std::string WithUpgradePreview(std::string_view value, std::string_view change) {
    return fmt::format("{} <color=#{}>({})</color>", value, GameManager::Instance()->GetBonusColorStr(), change);
}

std::string FormatDamage(float damage, std::optional<float> next) {
    const std::string text = TrimmedText(damage);
    return next ? WithUpgradePreview(text, "+" + TrimmedText(*next - damage)) : text;
}

std::string FormatCooldown(float seconds, std::optional<float> next) {
    const std::string text = Translated("l_seconds", TrimmedText(seconds));
    return next ? WithUpgradePreview(text, TrimmedText(*next - seconds)) : text;
}

}  // namespace brindlemar
