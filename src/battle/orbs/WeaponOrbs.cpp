/*
 * Sends orbs at weapon slots on the board, but applies their effect to the hero as a feature. The
 * slot's index travels with the orb and tells the feature which weapon is meant.
 */
#include "battle/orbs/WeaponOrbs.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/Time.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"

namespace brindlemar {

void WeaponOrb::Init(int weaponIndex) {
    m_WeaponIndex = weaponIndex;
    Play(BottomGP::Instance()->GetWeaponSlot(weaponIndex)->Object());
}

void WeaponOrb::PlayEffect() {
    CombatUnit* hero = GameManager::Instance()->GetCharacter();
    // Feature parameters are a list of floats, hence the cast.
    if (hero && hero->IsAlive()) Strike(*hero, static_cast<float>(m_WeaponIndex));
}

void BossOrb_ShutdownWeapon::Init(int weaponIndex, float duration) {
    m_WeaponShutdownDuration = duration;
    WeaponOrb::Init(weaponIndex);
}

void BossOrb_ShutdownWeapon::Strike(CombatUnit& hero, float weaponIndex) {
    // The start time is taken on arrival, so the time in flight does not shorten the shutdown.
    hero.EnableFeature("WeaponShutdown", {weaponIndex, Time::Now(), m_WeaponShutdownDuration});
}

void BossOrb_SlowWeapon::Init(int weaponIndex, float factor, float duration) {
    m_WeaponFrequencyFactor = factor;
    m_WeaponSlowDuration = duration;
    // The factor and duration must be set by now, as this call launches the orb.
    WeaponOrb::Init(weaponIndex);
}

void BossOrb_SlowWeapon::Strike(CombatUnit& hero, float weaponIndex) {
    hero.EnableFeature("WeaponFrequencyFactor",
                       {weaponIndex, m_WeaponFrequencyFactor, Time::Now(), m_WeaponSlowDuration});
}

}  // namespace brindlemar
