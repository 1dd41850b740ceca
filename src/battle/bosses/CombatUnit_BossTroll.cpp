#include "battle/bosses/CombatUnit_BossTroll.h"

#include "engine/Random.h"

namespace brindlemar {

void CombatUnit_BossTroll::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields.Required("slowWeaponOrb", m_SlowWeaponOrb);
    fields("slowWeaponFrequency", m_SlowWeaponFrequency);
    fields("slowWeaponDuration", m_SlowWeaponDuration);
    fields("weaponFrequencyFactor", m_WeaponFrequencyFactor);
    fields("slowWeaponsState", m_SlowWeaponsState);
    fields("slowWeaponEffect", m_SlowWeaponEffect);
    fields("shakeCam", m_ShakeCam);
}

void CombatUnit_BossTroll::Attack(CombatUnit& hero) {
    CombatUnit_Boss::Attack(hero);
    m_ShakeCam.Play();
}

bool CombatUnit_BossTroll::CheckSpecialStateChange() {
    if (GetWalkingTime() <= m_SlowWeaponFrequency) return false;
    PlaySpecial(m_SlowWeaponsState, [this] { SlowWeapon(); });
    return true;
}

void CombatUnit_BossTroll::SlowWeapon() {
    if (!HeroOrWin()) return;
    const std::vector<int> weapons = BottomGP::Instance()->GetUnlockedWeaponSlotIndexes();
    if (!weapons.empty()) m_SlowWeaponOrb.Send(Random::Pick(weapons), m_WeaponFrequencyFactor, m_SlowWeaponDuration);
    m_SlowWeaponEffect.PlayEffect();
}

}  // namespace brindlemar
