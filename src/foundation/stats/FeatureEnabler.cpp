/*
 * Switches a feature on for a unit and writes the same parameter values into the feature's
 * description. The two uses identify a parameter differently: the unit receives bare values in
 * list order, while the text finds them by key.
 */
#include "foundation/stats/FeatureEnabler.h"

#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"
#include "engine/text/Strings.h"
#include "foundation/stats/StatFormat.h"

namespace brindlemar {

void FeatureEnabler::FeatureParameter::Describe(Fields& fields) {
    fields("parameterKey", m_ParameterKey);
    fields("value", m_Value);
    fields("isMultiplier", m_IsMultiplier);
    fields("formatData", m_FormatData);
}

std::string FeatureEnabler::FeatureParameter::FormatStat(std::string_view text, float value) const {
    return ReplaceAll(text, "{" + m_ParameterKey + "}",
                      StatFormat::GetFormatedValue(value, m_FormatData, m_IsMultiplier));
}

void FeatureEnabler::Describe(Fields& fields) {
    fields.Required("featureKey", m_FeatureKey);
    fields("parameters", m_Parameters);
}

void FeatureEnabler::Apply(CombatUnit& unit) const {
    std::vector<float> values;
    // Keys are dropped here, so the position of a parameter is all that tells its value apart.
    // Reordering them in content changes what the unit receives.
    for (const FeatureParameter& parameter : m_Parameters) values.push_back(parameter.m_Value);
    unit.EnableFeature(m_FeatureKey, values);
}

std::string FeatureEnabler::FormatStat(std::string text) const {
    // Each pass works on the text left by the one before, so placeholders with no matching
    // parameter stay as written.
    for (const FeatureParameter& parameter : m_Parameters) text = parameter.FormatStat(text, parameter.m_Value);
    return text;
}

}  // namespace brindlemar
