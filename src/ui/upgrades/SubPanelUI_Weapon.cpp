/*
 * Adds a list of weapon entries, spawned from one template, to the life controls of the base
 * class.
 */
#include "ui/upgrades/SubPanelUI_Weapon.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "ui/upgrades/WeaponUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void SubPanelUI_Weapon::Describe(Fields& fields) {
    SubPanelUI_Life::Describe(fields);
    fields("weaponContainer", m_WeaponContainer);
    fields("weaponPrefab", m_WeaponPrefab);
}

void SubPanelUI_Weapon::RegisterWeapon(const WeaponData& weapon) {
    WeaponUI* entry = m_WeaponPrefab.Spawn(m_WeaponContainer);
    // The count is taken before the entry joins the list, so it equals the entry's own position:
    // the third weapon gets 2, and GetWeaponUI(2) returns it.
    entry->Init(Count(m_Weapons), weapon);
    m_Weapons.emplace_back(entry);
}

void SubPanelUI_Weapon::ClearWeapons() {
    ClearEntries(m_Weapons);
}

}  // namespace brindlemar
