#pragma once

#include "engine/content/Template.h"
#include "ui/upgrades/SubPanelUI_Life.h"

namespace brindlemar {

class ScrollView;
class WeaponVariantAgeUI;

/// The upgrades of weapon mode `WEAPON_VARIANT`: a scrolling list of ages with their slots, and the hero's life.
class SubPanelUI_WeaponVariant : public SubPanelUI_Life {
public:
    void Describe(Fields& fields) override;

    void ClearWeaponVariantAges();
    WeaponVariantAgeUI& RegisterWeaponVariantAge();
    WeaponVariantAgeUI& GetWeaponVariantAgeUI(int index) const { return *m_AgeUIs[index]; }
    void ResetWeaponVariantScrollPos();

private:
    Handle<ScrollView> m_ScrollView;
    Handle<SceneObject> m_AgeContainer;
    Template<WeaponVariantAgeUI> m_AgePrefab;
    std::vector<Handle<WeaponVariantAgeUI>> m_AgeUIs;
};

}  // namespace brindlemar
