#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/bosses/minions/Brood.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Fights in melee. On its way there it stops every so often to stomp, which brings boulders down between itself and
/// the hero.
class CombatUnit_BossGolem : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;

private:
    bool CheckSpecialStateChange() override;
    void Stomp();

    Brood m_Boulders;
    int m_SbireCount = 0;
    float m_SbireHeight = 0;
    /// Where they land, as a fraction of the way from the golem to the hero.
    float m_SbireDistancePercent = 0;
    Vec2 m_SbireMaxOffset{0};
    /// Seconds of walking between two stomps.
    float m_StompFrequency = 0;
    AnimState m_StompState;
    SpellEffect m_StompEffect;
    float m_ShakeCamDuration = 0;
    float m_ShakeCamIntensity = 0;
};

}  // namespace brindlemar
