#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/orbs/WeaponOrbs.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Shoots a fan of bullets. Once, when badly hurt, it shuts one of the hero's weapons down, or blasts a hero who has
/// only one. The first time it is killed it collapses and rises again.
class CombatUnit_BossEyeMonster : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void TakeDamage(CombatUnit* from, float damage) override;
    void Die() override;

private:
    const AnimState& CycleState() const override { return m_NormalAttackState; }
    void Attack(CombatUnit& hero) override;
    void SpecialAttack();
    void ShutdownWeapon();
    Routine Revive();

    AnimState m_NormalAttackState;
    std::vector<Handle<SceneObject>> m_NormalBulletSpots;
    Template<CombatDamager> m_NormalBulletPrefab;
    /// For the whole volley.
    float m_NormalAttackDamageFactor = 1;

    /// As a fraction of the total life.
    float m_SpecialAttackLifeThreshold = 0;
    float m_SpecialAttackDamageFactor = 1;
    AnimState m_SpecialAttackState;
    SpellEffect m_SpecialAttackEffect;
    Template<SceneObject> m_SpecialAttackHitFX;
    float m_ShakeCamDuration = 0;
    float m_ShakeCamIntensity = 0;

    Handle<SceneObject> m_ShutdownWeaponOrbSpot;
    Template<BossOrb_ShutdownWeapon> m_ShutdownWeaponOrbPrefab;
    float m_ShutdownWeaponDuration = 0;
    AnimState m_ShutdownWeaponState;
    SpellEffect m_ShutdownWeaponEffect;

    float m_ReviveLifePercent = 0;
    float m_ReviveDuration = 0;
    std::string m_IdleState;
    std::string m_DeathState;
    Template<SceneObject> m_InvulFX;
    SpellEffect m_ReviveEffect;

    bool m_HasPlayedSpecialPattern = false;
    bool m_HasRevived = false;
};

}  // namespace brindlemar
