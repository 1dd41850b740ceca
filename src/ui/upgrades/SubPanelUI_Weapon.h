#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Label;
class UpgradeButton;
class WeaponData;
class WeaponUI;
struct UpgradeOffer;

/// The upgrades of weapon mode `CONTROL`: the world's fixed weapons and the hero's life.
class SubPanelUI_Weapon : public Component {
public:
    void Describe(Fields& fields) override;

    void RegisterWeapon(const WeaponData& weapon);
    WeaponUI& GetWeaponUI(int index) const { return *m_Weapons[index]; }
    void ClearWeapons();

    void SetLife(std::string_view text);
    void RefreshLifeButton(const UpgradeOffer& offer);

private:
    void OnStart() override;
    void OnLifeButton();

    Handle<SceneObject> m_WeaponContainer;
    Template<WeaponUI> m_WeaponPrefab;
    Handle<Label> m_LifeText;
    Handle<UpgradeButton> m_LifeButton;
    std::vector<Handle<WeaponUI>> m_Weapons;
};

}  // namespace brindlemar
