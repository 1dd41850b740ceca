/*
 * Adds a camera shake to each inherited blow, and a throw that is timed by walking rather than by
 * a clock of its own. PlaySpecial leaves MOVE, and setting off again stamps a new start time, so
 * the count begins anew after each throw.
 */
#include "battle/bosses/CombatUnit_BossTroll.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/board/BottomGP.h"
#include "run/level/MainCamera.h"

namespace brindlemar {

void CombatUnit_BossTroll::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("slowWeaponOrbSpot", m_SlowWeaponOrbSpot);
    fields("slowWeaponOrbPrefab", m_SlowWeaponOrbPrefab);
    fields("slowWeaponFrequency", m_SlowWeaponFrequency);
    fields("slowWeaponDuration", m_SlowWeaponDuration);
    fields("weaponFrequencyFactor", m_WeaponFrequencyFactor);
    fields("slowWeaponsState", m_SlowWeaponsState);
    fields("slowWeaponEffect", m_SlowWeaponEffect);
    fields("shakeCamDuration", m_ShakeCamDuration);
    fields("shakeCamIntensity", m_ShakeCamIntensity);
}

void CombatUnit_BossTroll::Attack(CombatUnit& hero) {
    CombatUnit_Boss::Attack(hero);
    MainCamera::Instance()->Shake(m_ShakeCamDuration, m_ShakeCamIntensity);
}

bool CombatUnit_BossTroll::CheckSpecialStateChange() {
    // GetWalkingTime is 0 outside MOVE, so a frequency of 5 means a throw once a single walk has
    // lasted more than 5 seconds.
    if (GetWalkingTime() <= m_SlowWeaponFrequency) return false;
    PlaySpecial(m_SlowWeaponsState, [this] { SlowWeapon(); });
    return true;
}

void CombatUnit_BossTroll::SlowWeapon() {
    // The hero may have died during the wind-up. HeroOrWin then switches to WIN, and
    // SpecialRoutine stops on seeing the changed pattern.
    if (!HeroOrWin()) return;
    const std::vector<int> weapons = BottomGP::Instance()->GetUnlockedWeaponSlotIndexes();
    // With no weapon slot unlocked there is nothing to pick from, and only the effect plays.
    if (!weapons.empty())
        CreateOrb(m_SlowWeaponOrbPrefab, *m_SlowWeaponOrbSpot)
            .Init(Random::Pick(weapons), m_WeaponFrequencyFactor, m_SlowWeaponDuration);
    m_SlowWeaponEffect.PlayEffect();
}

}  // namespace brindlemar
