/*
 * A boss whose attack and death both go through one summoning routine, with separate counts and
 * spreads for each. The frame class supplies the attack cycle, using the range, state and rest
 * this class hands it.
 */
#include "battle/bosses/CombatUnit_BossCaveWorm.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_BossCaveWorm::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("summonRange", m_SummonRange);
    fields("summonFrequency", m_SummonFrequency);
    fields("summonState", m_SummonState);
    m_Worms.Describe(fields);
    fields("summonSbireCount", m_SummonSbireCount);
    fields("deathSbireCount", m_DeathSbireCount);
    fields("summonSbireXRange", m_SummonSbireXRange);
    fields("deathSbireXRange", m_DeathSbireXRange);
    fields("summonEffect", m_SummonEffect);
    fields("deathEffect", m_DeathEffect);
}

void CombatUnit_BossCaveWorm::SummonSbires(int count, Vec2 xRange) {
    m_SummonEffect.PlayEffect();
    m_Worms.SummonAround(*this, count, xRange);
}

void CombatUnit_BossCaveWorm::Die() {
    // SummonSbires plays the summon effect as well, so a death shows both effects.
    m_DeathEffect.PlayEffect();
    // The litter joins the wave before this death is reported, or the level would end here.
    SummonSbires(m_DeathSbireCount, m_DeathSbireXRange);
    CombatUnit_Boss::Die();
}

}  // namespace brindlemar
