/*
 * Holds what attacks have in common: the attacker, the team to hit, the animations and the
 * callback for the end. A subclass adds the actual fighting and ends it with Stop, which reports
 * back, while Cancel ends it silently. Init comes before Play, as it supplies the animator and any
 * durations left open.
 */
#include "battle/units/CombatUnit_AttackBehaviour.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_AttackBehaviour::AttackAnimation::Describe(Fields& fields) {
    fields.Required("stateName", m_StateName);
    fields("stateHitPercent", m_StateHitPercent);
    fields("duration", m_Duration);
}

void CombatUnit_AttackBehaviour::Describe(Fields& fields) {
    fields("range", m_Range);
    fields("waitTrigger", m_WaitTrigger);
    fields("attackAnimations", m_AttackAnimations);
    fields.Check("attackAnimations", !m_AttackAnimations.empty(), "needs an animation");
}

void CombatUnit_AttackBehaviour::Init(Animator& animator) {
    m_Animator = &animator;
    for (AttackAnimation& animation : m_AttackAnimations) {
        if (animation.m_Duration == 0) animation.m_Duration = animator.LengthOf(animation.m_StateName);
    }
}

void CombatUnit_AttackBehaviour::Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd) {
    m_Attacker = &attacker;
    m_TargetTeamId = targetTeamId;
    m_Callback = std::move(onEnd);
}

void CombatUnit_AttackBehaviour::Cancel() {
    m_Attacker = nullptr;
    m_Callback = nullptr;
}

void CombatUnit_AttackBehaviour::Stop() {
    // The callback is taken out before Cancel clears it, and called last. It may therefore start a
    // new attack without having that wiped by the Cancel of the old one.
    const auto callback = std::move(m_Callback);
    Cancel();
    if (callback) callback();
}

CombatUnit* CombatUnit_AttackBehaviour::FindNearestTarget() const {
    // No range is passed, so the target may be farther away than the attack reaches.
    return CombatManager::Instance()->FindNearestUnit(Object().Position(), m_TargetTeamId);
}

void CombatUnit_AttackBehaviour::ShowWaiting() const {
    if (m_Animator) m_Animator->SetTrigger(m_WaitTrigger);
}

void CombatUnit_AttackBehaviour::ShowState(std::string_view state, float time) const {
    if (m_Animator) m_Animator->Play(state, time);
}

}  // namespace brindlemar
