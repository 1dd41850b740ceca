#pragma once

#include "engine/math/Color.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Image;
class SubPanelUI_Evolution;
class SubPanelUI_Weapon;
class SubPanelUI_WeaponShardable;
class SubPanelUI_WeaponVariant;

/// The main menu's upgrade tab. A bar of two buttons switches between the weapon upgrades and the evolution, except
/// in mode `WEAPON_SHARDABLE`, whose collection has the tab to itself.
class PanelUI_Upgrade : public PanelUI {
public:
    void Describe(Fields& fields) override;

    SubPanelUI_Weapon& GetWeaponSubPanel() const { return *m_WeaponSubPanel; }
    SubPanelUI_WeaponVariant& GetWeaponVariantSubPanel() const { return *m_WeaponVariantSubPanel; }
    SubPanelUI_WeaponShardable& GetWeaponShardableSubPanel() const { return *m_WeaponShardableContainer; }

    void EnableWeaponShardableContainer(bool enabled);
    SceneObject& GetEvolutionSubPanelButton() const;

    void EnableSubPanelContainer(bool enabled);
    SubPanelUI_Evolution& GetEvolutionSubPanel() const { return *m_EvolutionSubPanel; }
    void SelectUpgradeSubPanel() { Select(SubPanel::Upgrade); }
    void SelectEvolutionSubPanel() { Select(SubPanel::Evolution); }
    void OnUpgradeSubPanelButton();
    void OnEvolutionSubPanelButton();

private:
    enum class SubPanel { Upgrade, Evolution };

    void Select(SubPanel subPanel);

    Handle<SubPanelUI_Weapon> m_WeaponSubPanel;
    Handle<SubPanelUI_WeaponVariant> m_WeaponVariantSubPanel;
    Handle<SubPanelUI_WeaponShardable> m_WeaponShardableContainer;
    Handle<SceneObject> m_SubPanelContainer;
    Color m_ActiveButtonColor;
    Color m_InactiveButtonColor;
    Handle<Image> m_UpgradeSubPanelButtonImage;
    Handle<Image> m_EvolutionSubPanelButtonImage;
    Handle<SubPanelUI_Evolution> m_EvolutionSubPanel;
};

}  // namespace brindlemar
