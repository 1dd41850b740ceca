/*
 * Adds walking, speed and a life bar to the attacker's state machine. `Engage` takes the offered
 * opponent as target and walks to it, and `OnMoveEnded` then starts the attack or goes back to
 * WAIT. Slowing and changes to the speed stat both end in `RefreshSpeed`, which hands the
 * resulting speed to the move component.
 */
#include "battle/units/CombatUnit_MoveAttack.h"

#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "battle/units/CombatUnit_MoveBehaviour.h"
#include "engine/content/Fields.h"
#include "foundation/stats/GameSystem.h"

namespace brindlemar {

void CombatUnit_MoveAttack::Describe(Fields& fields) {
    CombatUnit_Attacker::Describe(fields);
    fields("move", m_Move);
    fields("baseSpeed", m_BaseSpeed);
}

void CombatUnit_MoveAttack::Init(Template<CharacterModel> model) {
    // The base goes first, because the lines below dereference the model and the animator.
    CombatUnit_Attacker::Init(model);
    m_LifeBar.Attach(*this, *m_Model, GetHomeTeamId());
    m_Move->Init(*m_Animator);
    m_Move->SetRange(m_Attack->GetRange());
    SendStatModifier("Speed", m_BaseSpeed, ModifierType::OVERRIDE);
}

void CombatUnit_MoveAttack::Engage(CombatUnit& opponent) {
    m_Target = &opponent;
    WalkTo(m_Target);
}

void CombatUnit_MoveAttack::WalkTo(MoveTarget target) {
    ChangeState(State::MOVE);
    m_Move->Play(target, [this](bool reached) { OnMoveEnded(reached); });
}

void CombatUnit_MoveAttack::OnMoveEnded(bool reached) {
    // Arriving is not enough: the walk may have led to a point or an object, or the target may
    // have died. WAIT then clears the target and the search begins afresh.
    ChangeState(reached && m_Target && m_Target->IsAlive() ? State::ATTACK : State::WAIT);
}

void CombatUnit_MoveAttack::Interrupt() {
    CombatUnit_Attacker::Interrupt();
    // Stopping also drops the walk's callback, which could otherwise pull a frozen or dead unit
    // out of its state later on.
    m_Move->Stop();
}

void CombatUnit_MoveAttack::Slow(float duration, float factor) {
    CombatUnit_Attacker::Slow(duration, factor);
    RefreshSpeed();
}

void CombatUnit_MoveAttack::Unslow() {
    CombatUnit_Attacker::Unslow();
    RefreshSpeed();
}

void CombatUnit_MoveAttack::Die() {
    CombatUnit_Attacker::Die();
    m_LifeBar.SetVisible(false);
}

void CombatUnit_MoveAttack::Destroy() {
    // The bar hangs on the unit, so it goes back to the pool before the unit is destroyed.
    m_LifeBar.Release();
    CombatUnit_Attacker::Destroy();
}

void CombatUnit_MoveAttack::SendStatModifier(std::string_view key, float value, ModifierType type) {
    CombatUnit_Attacker::SendStatModifier(key, value, type);
    if (key != "Speed") return;
    GameSystem::ApplyStatModifier(m_Stats, key, value, type);
    RefreshSpeed();
}

void CombatUnit_MoveAttack::RefreshSpeed() {
    // A speed of 2 with a slow factor of 0.5 walks at 1.
    m_Move->SetSpeed(GetStat("Speed") * m_SlowFactor);
}

}  // namespace brindlemar
