#pragma once

#include <string>

#include "foundation/stats/GameStat.h"
#include "foundation/stats/StatFormatData.h"

namespace brindlemar {

class CombatUnit;

/// An authored change to one stat of a unit or, when global, of the run.
struct StatModifier {
    std::string m_StatKey;
    bool m_IsGlobal = false;
    ModifierType m_ModifierType = ModifierType::OFFSET;
    float m_Value = 0;
    StatFormatData m_FormatData;

    void Describe(Fields& fields);
    void Apply(CombatUnit& unit) const;

    /// Fills the text's "{stat key}" placeholders with this modifier's value, or with another.
    std::string FormatStat(std::string_view text) const { return FormatStat(text, m_Value); }
    std::string FormatStat(std::string_view text, float value) const;
    /// The value alone. A multiplier of 1.25 reads as 25%, or as 125% when the multiplier is ignored.
    std::string FormatStat(float value, bool ignoreMultiplier) const;
};

}  // namespace brindlemar
