/*
 * Summons the split's minions first, then lets the inherited death set the DEAD pattern and hide
 * the boss bar.
 */
#include "battle/bosses/CombatUnit_BossSlime.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_BossSlime::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields.Required("split", m_Split);
}

void CombatUnit_BossSlime::Die() {
    m_Split.SummonSbires(*this);
    CombatUnit_Boss::Die();
}

}  // namespace brindlemar
