/*
 * Shows one weapon in full and sends the equip tap to the UpgradeManager method for the current
 * weapon mode. Init has to come first, since Refresh and the equip handler dereference the weapon
 * it stores. After that, Refresh can be repeated whenever the weapon's state changes.
 */
#include "ui/weapons/WeaponShardablePopup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {

void WeaponShardablePopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("nameText", m_NameText);
    fields("weaponShardableUI", m_WeaponShardableUI);
    fields("equipButton", m_EquipButton);
    fields.Handler("OnEquipButton", this, &WeaponShardablePopup::OnEquipButton);
    fields.Handler("OnCloseButton", this, &WeaponShardablePopup::OnCloseButton);
}

void WeaponShardablePopup::Init(const WeaponShardableData& weapon, int worldIndex, bool equipable) {
    m_NameText->SetText(weapon.GetLocalizedDisplayName());
    m_WeaponShardableData = &weapon;
    m_IsEquipable = equipable;
    m_WeaponShardableUI->Init(weapon, worldIndex, WeaponShardableUI::Display::Full);
    Refresh();
}

void WeaponShardablePopup::Refresh() {
    // The caller's permission is fixed at Init, while IsUnlocked is asked anew each time. A weapon
    // unlocked while the popup is open can thus be equipped after the next Refresh.
    m_EquipButton->SetInteractable(m_IsEquipable && m_WeaponShardableData->IsUnlocked());
    m_WeaponShardableUI->Refresh();
}

void WeaponShardablePopup::OnEquipButton() {
    PlayUITap();
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    const WeaponMode mode = upgrades.GetWeaponMode();
    // The mode is read at the time of the tap. In a mode other than these two, the tap only plays
    // its sound.
    if (mode == WeaponMode::WEAPON_VARIANT) upgrades.OnWeaponVariantEquipButton(*m_WeaponShardableData);
    if (mode == WeaponMode::WEAPON_SHARDABLE) upgrades.OnWeaponShardableEquipButton(*m_WeaponShardableData);
}

void WeaponShardablePopup::OnWake() {
    View::OnWake();
    // The widget only displays the weapon here; in the tier rows the same kind of widget is made
    // tappable.
    m_WeaponShardableUI->SetInteractable(false);
}

}  // namespace brindlemar
