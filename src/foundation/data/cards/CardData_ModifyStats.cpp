/*
 * Applies a set of stat effects to the hero when the card is picked.
 */
#include "foundation/data/cards/CardData_ModifyStats.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CardData_ModifyStats::Describe(Fields& fields) {
    CardData::Describe(fields);
    // The effects read their fields beside the card's own, not from a nested block.
    m_Effects.Describe(fields);
    fields("createUpgradeFX", m_CreateUpgradeFX);
}

void CardData_ModifyStats::Select(bool) const {
    m_Effects.Apply(Hero());
    if (m_CreateUpgradeFX) Hero().CreateUpgradeFX();
}

}  // namespace brindlemar
