/*
 * Builds an age's rows as weapon slots and keeps them in the m_Rows list of AgeGroupUI, which its
 * Refresh shares.
 */
#include "ui/weapons/WeaponVariantAgeUI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "ui/weapons/WeaponVariantSlotUI.h"

namespace brindlemar {

void WeaponVariantAgeUI::Describe(Fields& fields) {
    AgeGroupUI::Describe(fields);
    fields("slotContainer", m_SlotContainer);
    fields("slotPrefab", m_SlotPrefab);
}

// Register slots in order from 0: the slot keeps this index, while GetSlotUI looks it up by
// position in m_Rows.
void WeaponVariantAgeUI::RegisterSlot(int index, std::string_view name) {
    WeaponVariantSlotUI* slot = m_SlotPrefab.Spawn(m_SlotContainer);
    slot->Init(index, name);
    m_Rows.emplace_back(slot);
}

WeaponVariantSlotUI& WeaponVariantAgeUI::GetSlotUI(int index) const {
    // The cast holds only while every row is a slot and the index is within the list.
    return static_cast<WeaponVariantSlotUI&>(*m_Rows[index]);
}

void WeaponVariantAgeUI::Refresh() {
    for (int index = 0; index < Count(m_Rows); ++index) GetSlotUI(index).EnableInvokeButton(!IsLocked());
    AgeGroupUI::Refresh();
}

}  // namespace brindlemar
