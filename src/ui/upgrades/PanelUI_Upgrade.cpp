#include "ui/upgrades/PanelUI_Upgrade.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/evolution/SubPanelUI_Evolution.h"
#include "ui/upgrades/SubPanelUI_Weapon.h"
#include "ui/weapons/SubPanelUI_WeaponShardable.h"
#include "ui/weapons/SubPanelUI_WeaponVariant.h"

namespace brindlemar {

void PanelUI_Upgrade::Describe(Fields& fields) {
    fields("weaponSubPanel", m_WeaponSubPanel);
    fields("weaponVariantSubPanel", m_WeaponVariantSubPanel);
    fields("weaponShardableContainer", m_WeaponShardableContainer);
    fields("subPanelContainer", m_SubPanelContainer);
    fields("activeButtonColor", m_ActiveButtonColor);
    fields("inactiveButtonColor", m_InactiveButtonColor);
    fields("upgradeSubPanelButtonImage", m_UpgradeSubPanelButtonImage);
    fields("evolutionSubPanelButtonImage", m_EvolutionSubPanelButtonImage);
    fields("evolutionSubPanel", m_EvolutionSubPanel);
    fields.Handler("OnUpgradeSubPanelButton", this, &PanelUI_Upgrade::OnUpgradeSubPanelButton);
    fields.Handler("OnEvolutionSubPanelButton", this, &PanelUI_Upgrade::OnEvolutionSubPanelButton);
}

void PanelUI_Upgrade::EnableWeaponShardableContainer(bool enabled) {
    m_WeaponShardableContainer->Object().SetActive(enabled);
}

SceneObject& PanelUI_Upgrade::GetEvolutionSubPanelButton() const {
    return m_EvolutionSubPanelButtonImage->Object();
}

void PanelUI_Upgrade::EnableSubPanelContainer(bool enabled) {
    m_SubPanelContainer->SetActive(enabled);
}

void PanelUI_Upgrade::OnUpgradeSubPanelButton() {
    PlayUITap();
    SelectUpgradeSubPanel();
}

void PanelUI_Upgrade::OnEvolutionSubPanelButton() {
    PlayUITap();
    SelectEvolutionSubPanel();
}

void PanelUI_Upgrade::Select(SubPanel subPanel) {
    const bool isUpgrade = subPanel == SubPanel::Upgrade;
    const WeaponMode mode = UpgradeManager::Instance()->GetWeaponMode();
    if (mode != WeaponMode::WEAPON_SHARDABLE) {
        m_WeaponSubPanel->Object().SetActive(isUpgrade && mode == WeaponMode::CONTROL);
        m_WeaponVariantSubPanel->Object().SetActive(isUpgrade && mode == WeaponMode::WEAPON_VARIANT);
    }
    m_EvolutionSubPanel->Object().SetActive(!isUpgrade);
    m_UpgradeSubPanelButtonImage->SetColor(isUpgrade ? m_ActiveButtonColor : m_InactiveButtonColor);
    m_EvolutionSubPanelButtonImage->SetColor(isUpgrade ? m_InactiveButtonColor : m_ActiveButtonColor);
}

}  // namespace brindlemar
