/*
 * Puts each weapon into the row of its tier, spawning rows as they are needed.
 */
#include "ui/weapons/WeaponShardableAgeUI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "ui/weapons/WeaponShardableTierUI.h"

namespace brindlemar {

void WeaponShardableAgeUI::Describe(Fields& fields) {
    AgeGroupUI::Describe(fields);
    fields("tierContainer", m_TierContainer);
    fields("weaponShardableTierUIPrefabs", m_WeaponShardableTierUIPrefabs);
    fields.Check("weaponShardableTierUIPrefabs", !m_WeaponShardableTierUIPrefabs.empty(), "needs a row");
}

void WeaponShardableAgeUI::RegisterShardableWeapon(const WeaponShardableData& weapon, int worldIndex) {
    // Rows are added up to the weapon's tier, so a row's position equals its tier whatever order
    // the weapons come in. With one row present, a weapon of tier 3 adds rows 1, 2 and 3, and the
    // first two wait empty.
    while (Count(m_Rows) <= weapon.m_TierIndex) {
        m_Rows.emplace_back(ClampedAt(m_WeaponShardableTierUIPrefabs, Count(m_Rows)).Spawn(m_TierContainer));
    }
    m_Rows[weapon.m_TierIndex]->RegisterShardableWeapon(weapon, worldIndex);
}

}  // namespace brindlemar
