/*
 * Runs one equip slot, which may be empty: m_Data is then null and the weapon widget is hidden.
 * Init sets the index and background, SetWeaponShardable changes the content, and an equip tap
 * reports the index to UpgradeManager.
 */
#include "ui/weapons/WeaponShardableSlotUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {

void WeaponShardableSlotUI::Describe(Fields& fields) {
    fields("weaponShardableUI", m_WeaponShardableUI);
    fields("equipButton", m_EquipButton);
    fields("background", m_Background);
    fields.Handler("OnEquipButton", this, &WeaponShardableSlotUI::OnEquipButton);
}

void WeaponShardableSlotUI::Init(int index, Sprite background) {
    m_Index = index;
    m_Background->SetSprite(background);
}

void WeaponShardableSlotUI::SetWeaponShardable(const WeaponShardableData* weapon, int worldIndex) {
    m_Data = weapon;
    // For null, worldIndex is ignored and the widget is not given a new weapon; the Refresh below
    // hides it.
    if (weapon) m_WeaponShardableUI->Init(*weapon, worldIndex, WeaponShardableUI::Display::Full);
    Refresh();
}

void WeaponShardableSlotUI::Refresh() {
    m_WeaponShardableUI->Object().SetActive(m_Data != nullptr);
    if (m_Data) m_WeaponShardableUI->Refresh();
}

void WeaponShardableSlotUI::PlayUpgrade() {
    // An empty slot plays nothing, as its widget is hidden and may never have been given a weapon.
    if (m_Data) m_WeaponShardableUI->PlayUpgradeAnim();
}

void WeaponShardableSlotUI::EnableEquipButton(bool enabled) {
    m_EquipButton->Object().SetActive(enabled);
}

void WeaponShardableSlotUI::OnEquipButton() {
    PlayUITap();
    // Only the slot's index is sent; the weapon waiting to be equipped is not known here.
    UpgradeManager::Instance()->OnWeaponShardableEquipOnSlotButton(m_Index);
}

}  // namespace brindlemar
