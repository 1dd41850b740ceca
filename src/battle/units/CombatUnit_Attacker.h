#pragma once

#include <string>

#include "battle/units/CombatUnit.h"

namespace brindlemar {

class CombatUnit_AttackBehaviour;

/// The state machine of the units that fight through an attack component, whether they walk or stand still.
class CombatUnit_Attacker : public CombatUnit {
public:
    enum class State { INACTIVE, FROZEN, WAIT, MOVE, ATTACK, DIE };

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

    void Init(Template<CharacterModel> model) override;
    void Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler) override;
    void Freeze(float duration) override;
    void Unfreeze() override;
    void Die() override;
    Vec3 GetTargetDir() const override;

    bool IsAttacking() const { return m_State == State::ATTACK; }

protected:
    /// Offered the nearest opponent in every frame that the unit spends waiting.
    virtual void Engage(CombatUnit& opponent) = 0;
    /// Drops whatever the unit is doing; the caller picks the next state.
    virtual void Interrupt();

    void ChangeState(State state);
    /// Takes the model out of any pose, even one that no trigger leads out of.
    void ShowIdle();

    Handle<CombatUnit_AttackBehaviour> m_Attack;
    Handle<CombatUnit> m_Target;

private:
    void OnAttackEnded() { ChangeState(State::WAIT); }

    std::string m_IdleStateName;
    std::string m_WaitTrigger;
    std::string m_DeathTrigger;
    State m_State = State::INACTIVE;
};

}  // namespace brindlemar
