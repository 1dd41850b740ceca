#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/bosses/minions/Brood.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Never strikes the hero itself: its attack is to spit out smaller worms, and its death releases a last litter.
class CombatUnit_BossCaveWorm : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void Die() override;

private:
    bool EngagesWhileWaiting() const override { return false; }
    float EngageRange() const override { return m_SummonRange; }
    const AnimState& CycleState() const override { return m_SummonState; }
    float CycleRest() const override { return m_SummonFrequency; }
    void Attack(CombatUnit&) override { SummonSbires(m_SummonSbireCount, m_SummonSbireXRange); }
    void SummonSbires(int count, Vec2 xRange);

    float m_SummonRange = 0;
    float m_SummonFrequency = 0;
    AnimState m_SummonState;
    Brood m_Worms;
    int m_SummonSbireCount = 0;
    int m_DeathSbireCount = 0;
    Vec2 m_SummonSbireXRange{0};
    Vec2 m_DeathSbireXRange{0};
    SpellEffect m_SummonEffect;
    SpellEffect m_DeathEffect;
};

}  // namespace brindlemar
