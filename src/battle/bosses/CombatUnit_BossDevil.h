#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/bosses/minions/Brood.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

class GridGPBomb;
class GridGPBombData;

/// Once in range it stays where it is and plays an endless sequence of phases: a fireball at the hero, a bomb onto the
/// board, a gang of imps. Its bombs vanish with it.
class CombatUnit_BossDevil : public CombatUnit_Boss {
public:
    enum class PhaseType { ATTACK, BOMB, SUMMON };

    struct SequencePhase {
        PhaseType m_Type = PhaseType::ATTACK;
        /// The rest after it, in seconds.
        float m_Delay = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init(Template<CharacterModel> model) override;
    void Die() override;

private:
    float EngageRange() const override { return m_StartSequenceRange; }
    void Engage() override;
    Routine PlaySequence();
    const AnimState& StateOf(PhaseType phase) const;
    void Land(PhaseType phase, CombatUnit& hero);
    void ThrowBomb();
    Routine FlyBomb(Handle<GridGPBomb> bomb);

    float m_StartSequenceRange = 0;
    std::vector<SequencePhase> m_Sequence;
    Template<CombatDamager> m_BulletPrefab;

    const GridGPBombData* m_BombData = nullptr;
    AnimState m_BombState;
    SpellEffect m_BombEffect;

    Brood m_Imps;
    int m_SbireCount = 0;
    Vec2 m_SbireXRange{0};
    AnimState m_SummonState;

    int m_SequencePhaseIndex = 0;
    std::vector<Handle<GridGPBomb>> m_Bombs;
};

}  // namespace brindlemar
