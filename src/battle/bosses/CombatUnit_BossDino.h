#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/orbs/PieceOrbs.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Fights in melee. Each time its life falls below the next threshold it drops everything and stomps, which weakens the
/// pieces on the board.
class CombatUnit_BossDino : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void TakeDamage(CombatUnit* from, float damage) override;

private:
    void Stomp();

    Handle<SceneObject> m_BlockMalusOrbSpot;
    Template<BossOrb_BlockMalus> m_BlockMalusOrbPrefab;
    /// Fractions of the total life. One hit passes one at most.
    std::vector<float> m_StompLifeThresholds;
    AnimState m_StompState;
    SpellEffect m_StompEffect;
    float m_ShakeCamDuration = 0;
    float m_ShakeCamIntensity = 0;

    int m_StompIndex = 0;
};

}  // namespace brindlemar
