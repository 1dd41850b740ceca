#pragma once

#include "battle/bosses/minions/CombatUnit_BossSbire.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// A boulder shaken loose by the golem. It never moves or attacks: it stands in the way and draws the hero's fire.
class CombatUnit_BossGolemSbire : public CombatUnit_BossSbire {
public:
    void Describe(Fields& fields) override;
    /// It stays out of the registry until it has landed, so that nobody aims at it in the air.
    void OnWake() override {}

    void Arrive(Vec3 origin, Vec3 place) override;
    void Die() override;

private:
    Routine PlayFall(Vec3 from, Vec3 to);

    float m_FallDuration = 0;
    SpellEffect m_FallHitEffect;
};

}  // namespace brindlemar
