/*
 * Turns a stat from a subclass's GetStat into display text, and appends the next level's gain when
 * there is one. The value and its gain are written in the same format, so the two can be compared.
 */
#include "foundation/stats/CharacterModifier.h"

#include "engine/math/Numbers.h"
#include "engine/text/NumberText.h"
#include "foundation/stats/StatTexts.h"

namespace brindlemar {
namespace {

// The fraction is scaled before it is rounded: 0.256 becomes 25.6 and reads as "26%".
std::string Percent(float fraction) {
    return std::to_string(RoundToInt(fraction * 100)) + "%";
}

}  // namespace

std::string CharacterModifier::GetFormatedStat(std::string_view key, int level, DisplayFormat format) const {
    const float value = GetStat(key, level).m_Value;
    return format == DisplayFormat::PERCENT ? Percent(value) : "x" + FixedText(value, 2);
}

std::string CharacterModifier::GetFormatedStatWithOffset(std::string_view key, int level, DisplayFormat format) const {
    std::string text = GetFormatedStat(key, level, format);
    const DisplayStat stat = GetStat(key, level);
    if (!stat.m_HasOffset) return text;
    // The gain is a difference and not a factor, so it has no "x": going from 1.5 to 1.75 adds
    // 0.25.
    const std::string offset = format == DisplayFormat::PERCENT ? Percent(stat.m_Offset) : FixedText(stat.m_Offset, 2);
    return WithUpgradePreview(text, "+" + offset);
}

}  // namespace brindlemar
