#pragma once

#include "ui/weapons/AgeGroupUI.h"

namespace brindlemar {

class WeaponVariantSlotUI;

/// An age of the list in mode `WEAPON_VARIANT`. Its rows are slots, whose buttons show only while it is not locked.
class WeaponVariantAgeUI : public AgeGroupUI {
public:
    void Describe(Fields& fields) override;

    void RegisterSlot(int index, std::string_view name);
    WeaponVariantSlotUI& GetSlotUI(int index) const;
    void Refresh() override;

private:
    Handle<SceneObject> m_SlotContainer;
    Template<WeaponVariantSlotUI> m_SlotPrefab;
};

}  // namespace brindlemar
