/*
 * Applies a group of stat changes and feature switches to one unit, and fills a single description
 * with the values of both.
 */
#include "foundation/stats/StatEffects.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void StatEffects::Describe(Fields& fields) {
    fields("statModifiers", m_StatModifiers);
    fields("featureEnablers", m_FeatureEnablers);
}

void StatEffects::Apply(CombatUnit& unit) const {
    for (const StatModifier& modifier : m_StatModifiers) modifier.Apply(unit);
    for (const FeatureEnabler& enabler : m_FeatureEnablers) enabler.Apply(unit);
}

std::string StatEffects::FormatStats(std::string text) const {
    // Modifiers fill the text first, so if a feature parameter shares a stat's key, the modifier's
    // value is the one shown.
    for (const StatModifier& modifier : m_StatModifiers) text = modifier.FormatStat(text);
    for (const FeatureEnabler& enabler : m_FeatureEnablers) text = enabler.FormatStat(std::move(text));
    return text;
}

}  // namespace brindlemar
