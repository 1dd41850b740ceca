/*
 * Fills one weapon entry and reports its upgrade taps to UpgradeManager. Init gives the entry its
 * identity, while numbers, lock and offer arrive through separate setters that each touch only
 * their own widgets. The caller therefore has to set each part that changed.
 */
#include "ui/upgrades/WeaponUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar {

void WeaponUI::Describe(Fields& fields) {
    fields("contentContainer", m_ContentContainer);
    fields("nameText", m_NameText);
    fields("icon", m_Icon);
    fields("iconGlow", m_IconGlow);
    fields("backImage", m_BackImage);
    fields("activeBackColor", m_ActiveBackColor);
    fields("lockedBackColor", m_LockedBackColor);
    fields("damageText", m_DamageText);
    fields("frequencyText", m_FrequencyText);
    fields("lockGo", m_LockGo);
    fields("upgradeButton", m_UpgradeButton);
}

// The index is kept because OnUpgradeButton sends it as the only clue to which weapon was tapped.
// It has to match the entry's place in the owner's list.
void WeaponUI::Init(int index, const WeaponData& weapon) {
    m_Index = index;
    m_NameText->SetText(weapon.GetLocalizedWeaponName());
    m_Icon->SetSprite(weapon.m_WeaponSprite);
}

void WeaponUI::EnableContent(bool enabled) {
    m_ContentContainer->SetActive(enabled);
}

void WeaponUI::SetDamage(std::string_view text) {
    m_DamageText->SetText(text);
}

void WeaponUI::SetFrequency(std::string_view text) {
    m_FrequencyText->SetText(text);
}

void WeaponUI::SetLocked(bool locked) {
    // The lock and the glow are opposites, so exactly one of them is switched on. The upgrade
    // button is not touched here; EnableUpgradeButton switches it separately.
    m_LockGo->SetActive(locked);
    m_IconGlow->SetActive(!locked);
    m_BackImage->SetColor(locked ? m_LockedBackColor : m_ActiveBackColor);
}

// Switches the button's whole object on or off. To keep it in view but not tappable, pass an offer
// whose isInteractable is false instead.
void WeaponUI::EnableUpgradeButton(bool enabled) {
    m_UpgradeButton->Object().SetActive(enabled);
}

void WeaponUI::RefreshUpgradeButton(const UpgradeOffer& offer) {
    m_UpgradeButton->SetOffer(offer);
}

void WeaponUI::OnWake() {
    // Later offers bring only the price text, so the icon is set here once.
    m_UpgradeButton->SetPriceIcon(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Soft));
    Listen(m_UpgradeButton->onButtonTap, this, &WeaponUI::OnUpgradeButton);
}

void WeaponUI::OnUpgradeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponUpgradeButton(m_Index);
}

}  // namespace brindlemar
