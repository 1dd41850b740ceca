/*
 * Routes one authored stat change to the run or to a unit, and writes its value into descriptions.
 * The modifier type matters to both: it travels with the value when applied, and decides whether
 * the text shows the value itself or its distance from 1.
 */
#include "foundation/stats/StatModifier.h"

#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"
#include "engine/text/Strings.h"
#include "foundation/stats/GameSystem.h"
#include "run/GameManager.h"

namespace brindlemar {

void StatModifier::Describe(Fields& fields) {
    fields.Required("statKey", m_StatKey);
    fields("isGlobal", m_IsGlobal);
    fields("modifierType", m_ModifierType);
    fields("value", m_Value);
    fields("formatData", m_FormatData);
}

void StatModifier::Apply(CombatUnit& unit) const {
    // A global change goes to the game manager, and the unit passed in is left alone.
    if (m_IsGlobal) {
        GameManager::Instance()->SendStatModifier(m_StatKey, m_Value, m_ModifierType);
    } else {
        unit.SendStatModifier(m_StatKey, m_Value, m_ModifierType);
    }
}

std::string StatModifier::FormatStat(std::string_view text, float value) const {
    return ReplaceAll(text, "{" + m_StatKey + "}", FormatStat(value, false));
}

std::string StatModifier::FormatStat(float value, bool ignoreMultiplier) const {
    // Only MULTIPLIER is measured from 1. OFFSET_PERCENT already holds the difference, so 0.2
    // shown as a percentage reads as 20 with nothing taken off.
    const bool isMultiplier = !ignoreMultiplier && m_ModifierType == ModifierType::MULTIPLIER;
    return GameSystem::GetFormatedStatValue(value, m_FormatData, isMultiplier);
}

}  // namespace brindlemar
