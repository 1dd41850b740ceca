/*
 * Adds a scrolling list of ages, spawned from one template, to the life controls of the base
 * class. The caller clears the list, registers each age and fills it through the returned
 * reference.
 */
#include "ui/weapons/SubPanelUI_WeaponVariant.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "ui/weapons/WeaponVariantAgeUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void SubPanelUI_WeaponVariant::Describe(Fields& fields) {
    SubPanelUI_Life::Describe(fields);
    fields("scrollView", m_ScrollView);
    fields("ageContainer", m_AgeContainer);
    fields("agePrefab", m_AgePrefab);
}

void SubPanelUI_WeaponVariant::ClearWeaponVariantAges() {
    ClearEntries(m_AgeUIs);
}

WeaponVariantAgeUI& SubPanelUI_WeaponVariant::RegisterWeaponVariantAge() {
    // The age is stored before it is returned, so GetWeaponVariantAgeUI can already reach it.
    return *m_AgeUIs.emplace_back(m_AgePrefab.Spawn(m_AgeContainer));
}

void SubPanelUI_WeaponVariant::ResetWeaponVariantScrollPos() {
    m_ScrollView->SetPosition(0);
}

}  // namespace brindlemar
