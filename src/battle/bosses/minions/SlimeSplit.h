#pragma once

#include "battle/bosses/minions/Brood.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// How a slime, large or small, bursts into the next generation.
class SlimeSplit {
public:
    void Describe(Fields& fields);
    void SummonSbires(const PatternUnit& slime) const;

private:
    Brood m_Brood;
    int m_DeathSbireCount = 0;
    Vec2 m_SbireXRange{0};
    SpellEffect m_SplitEffect;
};

}  // namespace brindlemar
