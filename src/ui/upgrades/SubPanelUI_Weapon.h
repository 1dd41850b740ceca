#pragma once

#include "engine/content/Template.h"
#include "ui/upgrades/SubPanelUI_Life.h"

namespace brindlemar {

class WeaponData;
class WeaponUI;

/// The upgrades of weapon mode `CONTROL`: the world's fixed weapons and the hero's life.
class SubPanelUI_Weapon : public SubPanelUI_Life {
public:
    void Describe(Fields& fields) override;

    void RegisterWeapon(const WeaponData& weapon);
    WeaponUI& GetWeaponUI(int index) const { return *m_Weapons[index]; }
    void ClearWeapons();

private:
    Handle<SceneObject> m_WeaponContainer;
    Template<WeaponUI> m_WeaponPrefab;
    std::vector<Handle<WeaponUI>> m_Weapons;
};

}  // namespace brindlemar
