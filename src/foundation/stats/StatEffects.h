#pragma once

#include "foundation/stats/FeatureEnabler.h"
#include "foundation/stats/StatModifier.h"

namespace brindlemar {

/// What a card or a skill does to the hero: its stat modifiers first, then its features.
struct StatEffects {
    std::vector<StatModifier> m_StatModifiers;
    std::vector<FeatureEnabler> m_FeatureEnablers;

    void Describe(Fields& fields);
    void Apply(CombatUnit& unit) const;
    /// Fills the placeholders of every modifier and feature.
    std::string FormatStats(std::string text) const;
};

}  // namespace brindlemar
