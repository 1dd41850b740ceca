#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/orbs/WeaponOrbs.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Fights in melee with blows that shake the screen. On its way there it stops every so often to throw an orb that
/// slows one of the hero's weapons.
class CombatUnit_BossTroll : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;

private:
    void Attack(CombatUnit& hero) override;
    bool CheckSpecialStateChange() override;
    void SlowWeapon();

    Handle<SceneObject> m_SlowWeaponOrbSpot;
    Template<BossOrb_SlowWeapon> m_SlowWeaponOrbPrefab;
    /// Seconds of walking between two throws.
    float m_SlowWeaponFrequency = 0;
    float m_SlowWeaponDuration = 0;
    /// Multiplies the weapon's cooldown.
    float m_WeaponFrequencyFactor = 1;
    AnimState m_SlowWeaponsState;
    SpellEffect m_SlowWeaponEffect;
    float m_ShakeCamDuration = 0;
    float m_ShakeCamIntensity = 0;
};

}  // namespace brindlemar
