#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/orbs/PieceOrbs.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Fights in melee, with two specials on timers: it repairs itself, and it stuns pieces on the board.
class CombatUnit_BossRobot : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void Init(Template<CharacterModel> model) override;

private:
    void ShowWalking() override;
    bool CheckSpecialStateChange() override;
    void RegenLife();
    void StunBlocks();

    std::string m_MoveState;

    /// As a fraction of the total life.
    float m_RegenLifeFactor = 0;
    float m_RegenLifeFrequency = 0;
    AnimState m_RegenLifeState;
    SpellEffect m_RegenLifeEffect;

    Handle<SceneObject> m_StunBlockOrbSpot;
    Template<BossOrb_StunBlock> m_StunBlockOrbPrefab;
    int m_StunBlockMaxCount = 0;
    float m_StunBlocksFrequency = 0;
    float m_StunDuration = 0;
    AnimState m_StunBlocksState;
    SpellEffect m_StunBlocksEffect;

    double m_LastRegenLifeTime = 0;
    double m_LastStunBlocksTime = 0;
};

}  // namespace brindlemar
