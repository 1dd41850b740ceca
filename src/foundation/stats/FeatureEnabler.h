#pragma once

#include <string>
#include <vector>

#include "foundation/stats/StatFormatData.h"

namespace brindlemar {

class CombatUnit;

/// An authored switch for one feature of a unit.
struct FeatureEnabler {
    struct FeatureParameter {
        std::string m_ParameterKey;
        float m_Value = 0;
        bool m_IsMultiplier = false;
        StatFormatData m_FormatData;

        void Describe(Fields& fields);
        /// Fills the text's "{parameter key}" placeholders with that value.
        std::string FormatStat(std::string_view text, float value) const;
    };

    std::string m_FeatureKey;
    std::vector<FeatureParameter> m_Parameters;

    void Describe(Fields& fields);
    void Apply(CombatUnit& unit) const;
    /// Fills the placeholders of all its parameters.
    std::string FormatStat(std::string text) const;
};

}  // namespace brindlemar
