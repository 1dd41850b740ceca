/*
 * Sends the card's stat to the game manager as an override, for both equipping and unequipping.
 */
#include "foundation/data/permacards/PermaCardData_OverrideGlobalStat.h"

#include "engine/content/Fields.h"
#include "run/GameManager.h"

namespace brindlemar {

void PermaCardData_OverrideGlobalStat::Describe(Fields& fields) {
    PermaCardData::Describe(fields);
    fields("defaultValue", m_DefaultValue);
}

void PermaCardData_OverrideGlobalStat::Override(float value) const {
    // An override replaces the stat instead of adding to it, so unequipping sends the default
    // value rather than subtracting.
    GameManager::Instance()->SendStatModifier(m_StatModifier.m_StatKey, value, ModifierType::OVERRIDE);
}

}  // namespace brindlemar
