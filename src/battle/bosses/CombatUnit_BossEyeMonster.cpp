/*
 * A boss that splits each volley over several spots, plays one special when its life runs low, and
 * survives its first death. Damage leads to the special, which is chosen by how many weapon slots
 * the hero has unlocked. The first call to Die starts a revival coroutine in place of the frame's
 * death, and the second goes through to it. Two flags, never reset here, keep the special and the
 * revival to one use each.
 */
#include "battle/bosses/CombatUnit_BossEyeMonster.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "foundation/stats/GameSystem.h"
#include "run/board/BottomGP.h"
#include "run/level/MainCamera.h"

namespace brindlemar {
namespace {

/// Of the fall, and of the rise.
constexpr float kCollapseDuration = 0.5f;

}  // namespace

void CombatUnit_BossEyeMonster::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("normalAttackState", m_NormalAttackState);
    fields("normalBulletSpots", m_NormalBulletSpots);
    fields("normalBulletPrefab", m_NormalBulletPrefab);
    fields("normalAttackDamageFactor", m_NormalAttackDamageFactor);
    fields("specialAttackLifeThreshold", m_SpecialAttackLifeThreshold);
    fields("specialAttackDamageFactor", m_SpecialAttackDamageFactor);
    fields("specialAttackState", m_SpecialAttackState);
    fields("specialAttackEffect", m_SpecialAttackEffect);
    fields.Optional("specialAttackHitFX", m_SpecialAttackHitFX);
    fields("shakeCamDuration", m_ShakeCamDuration);
    fields("shakeCamIntensity", m_ShakeCamIntensity);
    fields("shutdownWeaponOrbSpot", m_ShutdownWeaponOrbSpot);
    fields("shutdownWeaponOrbPrefab", m_ShutdownWeaponOrbPrefab);
    fields("shutdownWeaponDuration", m_ShutdownWeaponDuration);
    fields("shutdownWeaponState", m_ShutdownWeaponState);
    fields("shutdownWeaponEffect", m_ShutdownWeaponEffect);
    fields("reviveLifePercent", m_ReviveLifePercent);
    fields("reviveDuration", m_ReviveDuration);
    fields("idleState", m_IdleState);
    fields("deathState", m_DeathState);
    fields.Optional("invulFX", m_InvulFX);
    fields("reviveEffect", m_ReviveEffect);
}

void CombatUnit_BossEyeMonster::Attack(CombatUnit& hero) {
    const float volley = GetStat("Damage") * m_NormalAttackDamageFactor;
    for (const SceneObject* spot : m_NormalBulletSpots) {
        // Damage 30 with a factor of 2 makes a volley of 60, so three spots fire 20 each. More
        // spots spread the damage without raising it. With no spots the loop never runs, so the
        // division by zero is never reached.
        Shoot(m_NormalBulletPrefab, spot->Position(), hero, volley / Count(m_NormalBulletSpots));
    }
}

void CombatUnit_BossEyeMonster::TakeDamage(CombatUnit* from, float damage) {
    CombatUnit_Boss::TakeDamage(from, damage);
    // Read after the base has applied the hit. A hit that kills does not use up the special.
    if (!IsAlive() || m_HasPlayedSpecialPattern || GetLifePercent() >= m_SpecialAttackLifeThreshold) return;
    m_HasPlayedSpecialPattern = true;
    StopRoutines();
    // Needs at least two unlocked slots, so that shutting one down still leaves the hero another.
    if (BottomGP::Instance()->GetUnlockedWeaponSlotIndexes().size() > 1) {
        PlaySpecial(m_ShutdownWeaponState, [this] { ShutdownWeapon(); });
    } else {
        PlaySpecial(m_SpecialAttackState, [this] { SpecialAttack(); });
    }
}

void CombatUnit_BossEyeMonster::SpecialAttack() {
    CombatUnit* hero = HeroOrWin();
    // The hero may be gone by the time the callback runs; then there is no hit, no effect and no
    // shake.
    if (!hero) return;
    if (m_SpecialAttackHitFX) m_SpecialAttackHitFX.SpawnAt(hero->GetCenter());
    m_SpecialAttackEffect.PlayEffect();
    hero->TakeDamage(this, GetStat("Damage") * m_SpecialAttackDamageFactor);
    MainCamera::Instance()->Shake(m_ShakeCamDuration, m_ShakeCamIntensity);
}

void CombatUnit_BossEyeMonster::ShutdownWeapon() {
    if (!HeroOrWin()) return;
    // The slots are read again here instead of being passed on from TakeDamage, so the pick is
    // made from those unlocked when the orb is created.
    const std::vector<int> weapons = BottomGP::Instance()->GetUnlockedWeaponSlotIndexes();
    CreateOrb(m_ShutdownWeaponOrbPrefab, *m_ShutdownWeaponOrbSpot)
        .Init(Random::Pick(weapons), m_ShutdownWeaponDuration);
    m_ShutdownWeaponEffect.PlayEffect();
}

void CombatUnit_BossEyeMonster::Die() {
    // The second death takes the normal route. On the first, the base is not called at all, so its
    // handling of the death does not happen.
    if (m_HasRevived) return CombatUnit_Boss::Die();
    m_HasRevived = true;
    m_IsAlive = false;
    ChangePattern(PatternType::REVIVE);
    // Must come before Run, or it would stop the revival it is meant to make way for.
    StopRoutines();
    Run(Revive());
}

// Falls, lies still, then rises. With a revive duration of 2 seconds this takes 0.5 + 2 + 0.5 = 3
// seconds of game time.
Routine CombatUnit_BossEyeMonster::Revive() {
    co_await OverGameTime(kCollapseDuration, [this](float t) { m_Animator->Play(m_DeathState, t); });
    BeginInvulnerability(m_InvulFX);
    co_await GameSeconds(m_ReviveDuration);

    m_ReviveEffect.PlayEffect();
    // With a total life of 1000 and a percentage of 0.4 the target is 400. Halfway through the
    // rise the bar shows 200, since each step overrides the life with the target times t and does
    // not add to it.
    const float life = GetStat("TotalLife") * m_ReviveLifePercent;
    co_await OverGameTime(kCollapseDuration, [this, life](float t) {
        // The same death animation sampled backwards, which is why no separate rising state is
        // needed.
        m_Animator->Play(m_DeathState, 1 - t);
        SendStatModifier("Life", life * t, ModifierType::OVERRIDE);
    });
    m_Animator->Play(m_IdleState, 0);
    // Invulnerability covers both the rest and the rise, so a hit cannot interfere while the life
    // is being overwritten. Only then does the boss count as alive and return to waiting.
    EndInvulnerability();
    m_IsAlive = true;
    ChangePattern(PatternType::WAIT);
}

}  // namespace brindlemar
