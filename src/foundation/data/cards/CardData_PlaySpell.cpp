/*
 * Plays a spell when its card is picked, with parameters that are fixed or asked of the game.
 * ValueOf serves both the spell and the description, so both get their numbers in the same way.
 */
#include "foundation/data/cards/CardData_PlaySpell.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "run/GameManager.h"
#include "run/controller/Spells.h"

namespace brindlemar {

void CardData_PlaySpell::SpellParameter::Describe(Fields& fields) {
    FeatureParameter::Describe(fields);
    fields("isExternalValue", m_IsExternalValue);
}

void CardData_PlaySpell::Describe(Fields& fields) {
    CardData::Describe(fields);
    fields.Required("spellKey", m_SpellKey);
    fields("parameters", m_Parameters);
    fields("lifePercentRange", m_LifePercentRange);
}

bool CardData_PlaySpell::IsElligible() const {
    if (!CardData::IsElligible()) return false;
    if (!m_LifePercentRange) return true;
    const float life = Hero().GetLifePercent();
    // Both ends count: a range of 0.2 to 0.5 admits exactly 0.2 and 0.5.
    return life >= m_LifePercentRange->x && life <= m_LifePercentRange->y;
}

void CardData_PlaySpell::Select(bool isResuming) const {
    // On resuming, a spell that pays stored currency is skipped, and the others are played again.
    if (isResuming && PaysStoredCurrency(m_SpellKey)) return;
    std::vector<float> values;
    // The values go to the spell without their keys, so the order of the parameters matters.
    for (const SpellParameter& parameter : m_Parameters) values.push_back(ValueOf(parameter));
    GameManager::Instance()->PlaySpell(m_SpellKey, values);
}

std::string CardData_PlaySpell::FillPlaceholders(std::string text) const {
    // Each pass works on the result of the one before.
    for (const SpellParameter& parameter : m_Parameters) text = parameter.FormatStat(text, ValueOf(parameter));
    return text;
}

float CardData_PlaySpell::ValueOf(const SpellParameter& parameter) const {
    if (!parameter.m_IsExternalValue) return parameter.m_Value;
    return GameManager::Instance()->GetExternalSpellParameter(m_SpellKey, parameter.m_ParameterKey, parameter.m_Value);
}

}  // namespace brindlemar
