/*
 * Drives a fighter through its states. `OnFrame` looks for the nearest opponent only in WAIT and
 * hands it to `Engage`, whose override decides how to get to the attack. The attack's end callback
 * leads back to WAIT, and the search starts again. `Freeze` and `Die` cut in from outside: they
 * call `Interrupt` and then set a state in which no search runs.
 */
#include "battle/units/CombatUnit_Attacker.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_Attacker::Describe(Fields& fields) {
    CombatUnit::Describe(fields);
    fields("attack", m_Attack);
    fields("idleStateName", m_IdleStateName);
    fields("waitTrigger", m_WaitTrigger);
    fields("deathTrigger", m_DeathTrigger);
}

void CombatUnit_Attacker::Init(Template<CharacterModel> model) {
    CombatUnit::Init(model);
    m_Attack->Init(*m_Animator);
}

void CombatUnit_Attacker::Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler) {
    CombatUnit::Play(teamId, enemyTeamId, std::move(damageHandler), std::move(deathHandler));
    ChangeState(State::WAIT);
}

// Being hidden resets the pose and calls off the removal.
void CombatUnit_Attacker::OnActivate() {
    if (m_State == State::DIE) ChangeState(State::DIE);
}

void CombatUnit_Attacker::OnFrame() {
    CombatUnit::OnFrame();
    if (m_State == State::INACTIVE && m_Animator) m_Animator->Play(m_IdleStateName);
    if (m_State != State::WAIT) return;
    CombatUnit* opponent = CombatManager::Instance()->FindNearestUnit(Object().Position(), m_EnemyTeamId);
    if (opponent) Engage(*opponent);
}

void CombatUnit_Attacker::ChangeState(State state) {
    // Set before the branches run, so that an attack which ends at once inside `Play` can put the
    // unit back to WAIT without being overwritten.
    m_State = state;
    if (state == State::WAIT) {
        // With no target, `GetTargetDir` falls back to the direction of the base class until
        // `Engage` picks a new one.
        m_Target = nullptr;
        if (m_Animator) m_Animator->SetTrigger(m_WaitTrigger);
    } else if (state == State::ATTACK) {
        m_Attack->Play(*this, m_EnemyTeamId, [this] { OnAttackEnded(); });
    } else if (state == State::DIE) {
        if (m_Animator) m_Animator->SetTrigger(m_DeathTrigger);
        DestroyUnit();
    }
}

void CombatUnit_Attacker::Interrupt() {
    m_Attack->Cancel();
}

void CombatUnit_Attacker::Freeze(float duration) {
    // A dead unit must not leave DIE for FROZEN, since `Unfreeze` would then send it on to WAIT.
    if (!IsAlive()) return;
    CombatUnit::Freeze(duration);
    Interrupt();
    // Speed 0 holds the pose the unit was caught in. The state is set last, so that no state
    // change made during `Interrupt` can outlast FROZEN.
    if (m_Animator) m_Animator->SetSpeed(0);
    ChangeState(State::FROZEN);
}

void CombatUnit_Attacker::Unfreeze() {
    CombatUnit::Unfreeze();
    if (m_Animator) m_Animator->SetSpeed(1);
    ChangeState(State::WAIT);
}

void CombatUnit_Attacker::Die() {
    CombatUnit::Die();
    Interrupt();
    ChangeState(State::DIE);
}

void CombatUnit_Attacker::ShowIdle() {
    if (m_Animator) m_Animator->Play(m_IdleStateName, 0);
}

Vec3 CombatUnit_Attacker::GetTargetDir() const {
    if (!m_Target || !m_Target->IsAlive()) return CombatUnit::GetTargetDir();
    return Direction(m_Target->Object().Position() - Object().Position());
}

}  // namespace brindlemar
