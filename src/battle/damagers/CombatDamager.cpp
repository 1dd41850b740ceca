/*
 * Takes a projectile from launch to its end, while subclasses supply the flight. Play announces
 * the damage on the target and runs FlyAndEnd, which waits for Fly and then calls OnEnd; Fly is
 * expected to call MakeDamage on the way. Effects are switched on through flags that MakeDamage
 * reads at the hit, so they must be set before then. OnEnd returns the projectile to its pool or
 * destroys it.
 */
#include "battle/damagers/CombatDamager.h"

#include "battle/units/CombatUnit.h"
#include "battle/units/PendingDamage.h"
#include "engine/content/Fields.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {
namespace {

constexpr float kPoisonDuration = 5;
constexpr float kPoisonTickDuration = 1;
constexpr float kPoisonTickDamage = 0.02f;
constexpr float kSlowDuration = 3;
constexpr float kSlowFactor = 0.5f;

void CreateFX(Template<FXScript> effect, Vec3 position) {
    if (!effect) return;
    PoolingManager& pools = *PoolingManager::Instance();
    if (pools.HasPool(effect->ID())) {
        pools.Instantiate<FXScript>(effect->ID(), position, effect->Object().LocalRotation());
    } else {
        effect.SpawnAt(position);
    }
}

void RegenOnCritical(CombatUnit* attacker) {
    if (!attacker || !attacker->HasStat("RegenLifeOnCrit")) return;
    // The stat is a fraction of total life: 0.1 with 200 life gives back 20.
    const float life = attacker->GetStat("TotalLife") * attacker->GetStat("RegenLifeOnCrit");
    attacker->SendStatModifier("Life", life, ModifierType::OFFSET);
}

}  // namespace

CombatUnit* CombatDamager::Shot::LivingTarget() const {
    return to && to->IsAlive() ? to.Get() : nullptr;
}

void CombatDamager::Describe(Fields& fields) {
    fields.Optional("throwFX", m_ThrowFX);
    fields.Optional("hitFX", m_HitFX);
    fields.Optional("criticalHitFX", m_CriticalHitFX);
    fields.Optional("oneShotHitFX", m_OneShotHitFX);
}

void CombatDamager::EnableFreeze(float duration, float damagePercent) {
    m_IsFreeze = true;
    m_FreezeDuration = duration;
    m_FreezeDamagePercent = damagePercent;
}

void CombatDamager::Play(CombatUnit& from, CombatUnit& to, float damage) {
    CreateFX(m_ThrowFX, Object().Position());
    to.SendStatModifier(PendingDamage::kKey, damage, ModifierType::OFFSET);
    Run(FlyAndEnd({&from, &to, damage}));
}

Routine CombatDamager::FlyAndEnd(Shot shot) {
    co_await Fly(shot);
    OnEnd();
}

void CombatDamager::Stop() {
    // Routines stop first, so FlyAndEnd cannot go on to call OnEnd a second time.
    StopRoutines();
    OnEnd();
}

void CombatDamager::MakeDamage(const Shot& shot, Vec3 hitPosition) {
    CombatUnit* target = shot.LivingTarget();
    if (!target) return;

    float damage = shot.damage;
    // A one-shot swaps the rolled damage for the target's total life and skips the critical
    // effects; a target that resists it takes the ordinary hit below.
    if (m_IsOneShot && !target->ResistsOneShots()) {
        CreateFX(m_OneShotHitFX, hitPosition);
        damage = target->GetStat("TotalLife");
    } else {
        if (m_IsCritical) RegenOnCritical(shot.from);
        CreateFX(m_IsCritical ? m_CriticalHitFX : m_HitFX, hitPosition);
    }
    // Statuses come before the bonus, so a freeze that takes hold here already counts: 10 damage
    // with a bonus of 0.5 becomes 15.
    InflictStatuses(*target);
    if (target->IsFrozen()) damage += damage * m_DamageOnFrozen;
    target->TakeDamage(shot.from, damage);
}

void CombatDamager::InflictStatuses(CombatUnit& target) const {
    if (m_IsFreeze) {
        // Takes a share of the life left, so 0.1 of 80 is 8. No attacker is named, so a hero hit
        // this way reflects nothing.
        if (m_FreezeDamagePercent > 0) target.TakeDamage(nullptr, target.GetStat("Life") * m_FreezeDamagePercent);
        target.Freeze(m_FreezeDuration);
    }
    if (m_IsPoison) target.Poison(kPoisonDuration, kPoisonTickDuration, kPoisonTickDamage);
    if (m_IsSlow) target.Slow(kSlowDuration, kSlowFactor);
}

void CombatDamager::OnEnd() {
    PoolingManager& pools = *PoolingManager::Instance();
    // Worked out up front, because Reset clears the key it depends on.
    const bool isPooled = !m_Key.empty() && pools.HasPool(m_Key);
    if (isPooled) {
        pools.Release<CombatDamager>(m_Key, this);
        Reset();
    }
    // Listeners find a pooled projectile already released and reset, while an unpooled one is
    // destroyed only after they have run.
    onEnded.Raise(*this);
    if (!isPooled) Object().Destroy();
}

void CombatDamager::Reset() {
    m_Key.clear();
    // The freeze duration and percentage may keep old values, since they are read only under
    // m_IsFreeze and EnableFreeze sets both.
    m_IsCritical = m_IsPoison = m_IsSlow = m_IsOneShot = m_IsFreeze = false;
    m_DamageOnFrozen = 0;
}

}  // namespace brindlemar
