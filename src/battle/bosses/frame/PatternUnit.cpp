/*
 * Runs the unit as a state machine. OnFrame drives it while it waits or walks; in range, Engage
 * hands control to the AttackCycle routine, and a special hands it to SpecialRoutine, which ends
 * in WAIT and so gives it back to the frame. ChangePattern makes each switch and stamps its time.
 * Both routines look at m_Pattern again after their hit point, because what happens there can move
 * the unit to another pattern.
 */
#include "battle/bosses/frame/PatternUnit.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/stats/GameSystem.h"

namespace brindlemar {
namespace {

constexpr float kFreezeTickDuration = 1;
/// As a fraction of the total life.
constexpr float kFreezeTickDamage = 0.02f;
/// Even an empty half of an animation takes a frame.
constexpr float kShortestHalf = 1e-4f;

}  // namespace

void PatternUnit::Describe(Fields& fields) {
    CombatUnit::Describe(fields);
    m_StatusVisuals.DescribeTemplates(fields);
    fields("idleTrigger", m_IdleTrigger);
    fields("moveTrigger", m_MoveTrigger);
    fields("deathTrigger", m_DeathTrigger);
    fields("attackState", m_AttackState);
    fields("damageFactor", m_DamageFactor);
    fields("lifeFactor", m_LifeFactor);
    fields("speedFactor", m_SpeedFactor);
    fields("attackRange", m_AttackRange);
    fields("attackFrequency", m_AttackFrequency);
    fields.Optional("hitFX", m_HitFX);
}

void PatternUnit::SetDamage(float damage) {
    // With a factor of 1.5 and a reference of 20, the stat becomes 30 while GetRefDamage still
    // gives 20.
    m_RefDamage = damage;
    SendStatModifier("Damage", m_DamageFactor * damage, ModifierType::OVERRIDE);
}

void PatternUnit::SetLife(float life) {
    m_RefLife = life;
    SendStatModifier("TotalLife", m_LifeFactor * life, ModifierType::OVERRIDE);
}

void PatternUnit::SetSpeed(float speed) {
    m_RefSpeed = speed;
    SendStatModifier("Speed", m_SpeedFactor * speed, ModifierType::OVERRIDE);
}

void PatternUnit::SendStatModifier(std::string_view key, float value, ModifierType type) {
    CombatUnit::SendStatModifier(key, value, type);
    if (key == "Speed" || key == "Damage") GameSystem::ApplyStatModifier(m_Stats, key, value, type);
}

void PatternUnit::TakeDamage(CombatUnit* from, float damage) {
    // Damage is also dropped when no hero lives, and this covers the frost ticks, which come
    // through here too.
    if (CheckTarget() && !m_IsInvul) CombatUnit::TakeDamage(from, damage);
}

void PatternUnit::BeginInvulnerability(Template<SceneObject> effect) {
    m_IsInvul = true;
    if (effect) m_InvulFXInstance = effect.Spawn(&Object());
}

void PatternUnit::EndInvulnerability() {
    m_IsInvul = false;
    if (m_InvulFXInstance) m_InvulFXInstance->Destroy();
}

void PatternUnit::Die() {
    // Routines stop first, so that a pending half of an attack or special cannot resume and move
    // the pattern off DEAD.
    StopRoutines();
    ChangePattern(PatternType::DEAD);
    CombatUnit::Die();
}

void PatternUnit::Freeze(float duration) {
    // Freezing a unit that is already frozen leaves the running count alone, so repeated freezes
    // cannot put off the next tick.
    if (!IsFrozen()) m_FreezeTickRemTime = kFreezeTickDuration;
    CombatUnit::Freeze(duration);
}

void PatternUnit::OnFrame() {
    CombatUnit::OnFrame();
    if (IsAlive() && IsFrozen()) RunFreezeTick();
    // Tested after the frost tick, which may have killed the unit and left the pattern at DEAD.
    if (m_Pattern == PatternType::WAIT || m_Pattern == PatternType::MOVE) CloseIn();
}

void PatternUnit::RunFreezeTick() {
    m_FreezeTickRemTime -= Time::Delta();
    if (m_FreezeTickRemTime > 0) return;
    m_FreezeTickRemTime = kFreezeTickDuration;
    // With a total life of 500 each tick deals 10, and no unit is named as its source.
    TakeDamage(nullptr, GetStat("TotalLife") * kFreezeTickDamage);
}

void PatternUnit::CloseIn() {
    // Asked before the range test, so a special that is due goes ahead of both walking and
    // engaging.
    if (CheckSpecialStateChange()) return;
    const CombatUnit* hero = HeroOrWin();
    if (!hero) return;

    const bool isWalking = m_Pattern == PatternType::MOVE;
    const Vec3 position = Object().Position();
    const float gap = hero->GetCenter().x - position.x;
    if (std::abs(gap) <= EngageRange()) {
        if (isWalking || EngagesWhileWaiting()) Engage();
    } else if (isWalking) {
        // A step longer than the gap would jump past the hero, and the next one back past it again, for ever.
        const float step = std::min(GetStat("Speed") * m_SlowFactor * Time::Delta(), std::abs(gap));
        // Only x counts, and the sign of the gap gives the direction: with a gap of -0.3 and a
        // full step of 0.5, the unit moves by -0.3.
        Object().SetPosition(position + kRight * std::copysign(step, gap));
    } else {
        ChangePattern(PatternType::MOVE);
    }
}

void PatternUnit::ChangePattern(PatternType pattern) {
    m_Pattern = pattern;
    m_PatternStartTime = Time::Exact();
    switch (pattern) {
        case PatternType::WAIT:
        case PatternType::WIN: return m_Animator->SetTrigger(m_IdleTrigger);
        case PatternType::MOVE: return ShowWalking();
        case PatternType::DEAD: m_Animator->SetTrigger(m_DeathTrigger); return DestroyUnit();
        // ATTACK and SPECIAL need no trigger, since their routines play the animation state by
        // name.
        default: return;
    }
}

void PatternUnit::ShowWalking() {
    m_Animator->SetTrigger(m_MoveTrigger);
}

float PatternUnit::GetWalkingTime() const {
    return m_Pattern == PatternType::MOVE ? static_cast<float>(Time::Exact() - m_PatternStartTime) : 0;
}

CombatUnit* PatternUnit::HeroOrWin() {
    CombatUnit* hero = CheckTarget();
    if (!hero) ChangePattern(PatternType::WIN);
    return hero;
}

void PatternUnit::Engage() {
    ChangePattern(PatternType::ATTACK);
    Run(AttackCycle());
}

Routine PatternUnit::AttackCycle() {
    while (CheckTarget()) {
        co_await PlayAnimStateBegin(CycleState());
        // The hero may have died during the wind-up; the pattern is then WIN, and the check below
        // ends the routine.
        if (CombatUnit* hero = HeroOrWin()) Attack(*hero);
        // What the hero reflects may have killed the unit, or stung it into a special, inside its own blow.
        if (m_Pattern != PatternType::ATTACK) co_return;
        co_await PlayAnimStateEnd(CycleState());
        // The special comes back to WAIT, from which CloseIn engages afresh. Staying in this loop
        // would leave two attack cycles running.
        if (CheckSpecialStateChange()) co_return;
        m_Animator->SetTrigger(m_IdleTrigger);
        // The rest is in seconds and comes on top of the animation: a 1 second animation with a
        // rest of 2 gives a blow every 3 seconds.
        co_await GameSeconds(CycleRest());
    }
}

void PatternUnit::Attack(CombatUnit& hero) {
    if (m_HitFX) m_HitFX.SpawnAt(hero.GetCenter());
    hero.TakeDamage(this, GetStat("Damage"));
}

void PatternUnit::PlaySpecial(const AnimState& state, std::function<void()> action) {
    ChangePattern(PatternType::SPECIAL);
    // The routine keeps a pointer to the state across its waits, so pass one that outlives the
    // special, such as a member of the unit.
    Run(SpecialRoutine(&state, std::move(action)));
}

Routine PatternUnit::SpecialRoutine(const AnimState* state, std::function<void()> action) {
    co_await PlayAnimStateBegin(*state);
    action();
    // If the action led to a win or a death, going on would overwrite that pattern with WAIT.
    if (m_Pattern != PatternType::SPECIAL) co_return;
    co_await PlayAnimStateEnd(*state);
    ChangePattern(PatternType::WAIT);
}

Routine PatternUnit::StepAnimState(const AnimState* state, float from, float to) {
    // Each half takes its share of the duration: at 2 seconds with the hit at 0.25, the first half
    // lasts 0.5 seconds and the second 1.5.
    return OverGameTime(std::max(state->m_AnimDuration * (to - from), kShortestHalf),
                        [=, this](float t) { m_Animator->Play(state->m_StateName, Lerp(from, to, t)); });
}

}  // namespace brindlemar
