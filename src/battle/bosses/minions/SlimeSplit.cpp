/*
 * Bursts a dying slime by playing the split effect and asking the brood for a set number of
 * minions around it.
 */
#include "battle/bosses/minions/SlimeSplit.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void SlimeSplit::Describe(Fields& fields) {
    // The brood reads its keys from the same level as those below.
    m_Brood.Describe(fields);
    fields("deathSbireCount", m_DeathSbireCount);
    fields("sbireXRange", m_SbireXRange);
    fields("splitEffect", m_SplitEffect);
}

void SlimeSplit::SummonSbires(const PatternUnit& slime) const {
    m_SplitEffect.PlayEffect();
    m_Brood.SummonAround(slime, m_DeathSbireCount, m_SbireXRange);
}

}  // namespace brindlemar
