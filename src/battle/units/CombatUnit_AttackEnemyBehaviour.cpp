/*
 * Strikes one target again and again, at a fixed period. Play picks the nearest target once, and
 * KeepStriking then runs one Swing per period through the animations in turn. When the target is
 * gone, dead or out of range, Swing calls Stop and the attacker hears of it through its callback.
 */
#include "battle/units/CombatUnit_AttackEnemyBehaviour.h"

#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/stats/GameSystem.h"

namespace brindlemar {

void CombatUnit_AttackEnemyBehaviour::Describe(Fields& fields) {
    CombatUnit_AttackBehaviour::Describe(fields);
    fields.Optional("hitFX", m_HitFX);
}

void CombatUnit_AttackEnemyBehaviour::Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd) {
    CombatUnit_AttackBehaviour::Play(attacker, targetTeamId, std::move(onEnd));
    m_Target = FindNearestTarget();
    Run(KeepStriking());
}

void CombatUnit_AttackEnemyBehaviour::Cancel() {
    CombatUnit_AttackBehaviour::Cancel();
    StopRoutines();
}

void CombatUnit_AttackEnemyBehaviour::SendStatModifier(std::string_view key, float value, ModifierType type) {
    if (key == "Damage" || key == "AttackFrequency") GameSystem::ApplyStatModifier(m_Stats, key, value, type);
}

Routine CombatUnit_AttackEnemyBehaviour::KeepStriking() {
    const float damage = GetStat("Damage");
    // The stat serves as a period in seconds, so a higher value means fewer strikes. Both stats
    // are read once, and later changes count from the next Play.
    const float period = GetStat("AttackFrequency");

    // Being interrupted must not let a unit strike more often.
    const float leftOfPeriod = std::min(period, period - (Time::Now() - m_LastAttackTime));
    // With a period of 2, a swing begun 0.5 seconds ago leaves 1.5 to wait, and one begun 3
    // seconds ago leaves none.
    if (leftOfPeriod > 0) {
        ShowWaiting();
        co_await GameSeconds(leftOfPeriod);
    }

    for (int index = 0; m_Attacker; index = (index + 1) % Count(m_AttackAnimations)) {
        const AttackAnimation* animation = &m_AttackAnimations[index];
        // A swing never outlasts the period: at a period of 1, an animation of 1.5 seconds is
        // squeezed into 1, while one of 0.6 leaves a pause of 0.4.
        const float duration = std::max(0.f, std::min(animation->m_Duration, period));
        co_await Swing(animation, duration, damage);
        co_await GameSeconds(period - duration);
    }
}

Routine CombatUnit_AttackEnemyBehaviour::Swing(const AttackAnimation* animation, float duration, float damage) {
    m_LastAttackTime = Time::Now();
    bool hasHit = false;
    for (float t = 0; t < 1;) {
        // Testing in each frame is what allows the target to be used below without another check.
        if (!CanReachTarget()) co_return Stop();
        ShowState(animation->m_StateName, t);
        t = Advance(t, duration, TimeBase::Game);
        // Progress can jump past the hit point, hence the comparison and the flag: with steps of
        // 0.2 and a hit at 0.5, the blow lands at 0.6 and not again at 0.8.
        if (!hasHit && t >= animation->m_StateHitPercent) {
            hasHit = true;
            // The effect is placed before the damage, which may kill the target.
            if (m_HitFX) m_HitFX.SpawnAt(m_Target->GetCenter());
            m_Target->TakeDamage(m_Attacker, damage);
        }
        co_await NextFrame();
    }
}

bool CombatUnit_AttackEnemyBehaviour::CanReachTarget() const {
    return m_Target && m_Target->IsAlive() && m_Target->DistanceTo(Object().Position()) <= GetRange();
}

}  // namespace brindlemar
