/*
 * Applies the card's value for its current level to the hero as a whole or to the one weapon
 * chosen by index.
 */
#include "foundation/data/permacards/PermaCardData_ModifyStat.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {

void PermaCardData_ModifyStat::Describe(Fields& fields) {
    PermaCardData::Describe(fields);
    fields("applyMode", m_ApplyMode);
    fields("weaponIndex", m_WeaponIndex);
}

void PermaCardData_ModifyStat::ApplyOnLaunch(CombatUnit_Character& hero) const {
    // The method works on a copy because the card is const and its modifier carries no usable
    // value until the level's value is put in.
    StatModifier modifier = m_StatModifier;
    modifier.m_Value = Value();
    if (m_ApplyMode == ApplyMode::GENERAL) return modifier.Apply(hero);

    const auto& weapons = hero.GetWeapons();
    // An index out of range or an empty weapon slot leaves the hero unchanged, without an error.
    if (HasIndex(weapons, m_WeaponIndex) && weapons[m_WeaponIndex]) {
        weapons[m_WeaponIndex]->SendStatModifier(modifier.m_StatKey, modifier.m_Value, modifier.m_ModifierType);
    }
}

}  // namespace brindlemar
