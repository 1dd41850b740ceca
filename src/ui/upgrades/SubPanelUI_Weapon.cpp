#include "ui/upgrades/SubPanelUI_Weapon.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/WeaponUI.h"

namespace brindlemar {

void SubPanelUI_Weapon::Describe(Fields& fields) {
    fields("weaponContainer", m_WeaponContainer);
    fields("weaponPrefab", m_WeaponPrefab);
    fields("lifeText", m_LifeText);
    fields("lifeButton", m_LifeButton);
}

void SubPanelUI_Weapon::RegisterWeapon(const WeaponData& weapon) {
    WeaponUI* entry = m_WeaponPrefab.Spawn(m_WeaponContainer);
    entry->Init(Count(m_Weapons), weapon);
    m_Weapons.emplace_back(entry);
}

void SubPanelUI_Weapon::ClearWeapons() {
    for (const auto& entry : m_Weapons) entry->Object().Destroy();
    m_Weapons.clear();
}

void SubPanelUI_Weapon::SetLife(std::string_view text) {
    m_LifeText->SetText(text);
}

void SubPanelUI_Weapon::RefreshLifeButton(const UpgradeOffer& offer) {
    m_LifeButton->SetOffer(offer);
}

void SubPanelUI_Weapon::OnStart() {
    if (UpgradeManager::Instance()->GetWeaponMode() != WeaponMode::CONTROL) return;
    m_LifeButton->SetPriceIcon(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Soft));
    Listen(m_LifeButton->onButtonTap, this, &SubPanelUI_Weapon::OnLifeButton);
}

void SubPanelUI_Weapon::OnLifeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnCharacterLifeButton();
}

}  // namespace brindlemar
