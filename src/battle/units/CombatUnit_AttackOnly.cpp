/*
 * Adds a standing fighter's two differences to the shared state machine: it can take an animator
 * from its own description, and it lets an opponent out of range pass instead of walking to it.
 */
#include "battle/units/CombatUnit_AttackOnly.h"

#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_AttackOnly::Describe(Fields& fields) {
    CombatUnit_Attacker::Describe(fields);
    fields.Optional("animator", m_Animator);
}

void CombatUnit_AttackOnly::OnWake() {
    CombatUnit_Attacker::OnWake();
    if (m_Animator) m_Attack->Init(*m_Animator);
}

void CombatUnit_AttackOnly::Engage(CombatUnit& opponent) {
    // Leaving without a state change keeps the unit in WAIT, so the nearest opponent is offered
    // again in the next frame.
    if (opponent.DistanceTo(Object().Position()) > m_Attack->GetRange()) return;
    m_Target = &opponent;
    ChangeState(State::ATTACK);
}

}  // namespace brindlemar
