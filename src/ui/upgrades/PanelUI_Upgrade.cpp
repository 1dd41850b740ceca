/*
 * Switches the upgrade tab between its sub-panels and fills the shardable collection with slots
 * and ages spawned from templates. Taps play a sound and then either select a sub-panel here or go
 * on to UpgradeManager, which also supplies the weapon mode that selection depends on. Slots and
 * ages are kept in vectors in the order they were registered, and callers address them by that
 * position.
 */
#include "ui/upgrades/PanelUI_Upgrade.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/evolution/SubPanelUI_Evolution.h"
#include "ui/upgrades/SubPanelUI_Weapon.h"
#include "ui/weapons/InvokeButton.h"
#include "ui/weapons/SubPanelUI_WeaponVariant.h"
#include "ui/weapons/WeaponShardableAgeUI.h"
#include "ui/weapons/WeaponShardableSlotUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void PanelUI_Upgrade::Describe(Fields& fields) {
    fields("weaponSubPanel", m_WeaponSubPanel);
    fields("weaponVariantSubPanel", m_WeaponVariantSubPanel);
    fields("weaponShardableContainer", m_WeaponShardableContainer);
    fields("weaponShardableSlotContainer", m_WeaponShardableSlotContainer);
    fields("weaponShardableSlotPrefab", m_WeaponShardableSlotPrefab);
    fields("weaponShardableScrollView", m_WeaponShardableScrollView);
    fields("weaponShardableAgeContainer", m_WeaponShardableAgeContainer);
    fields("weaponShardableAgePrefab", m_WeaponShardableAgePrefab);
    fields("weaponShardableNormalInvokeButton", m_WeaponShardableNormalInvokeButton);
    fields("weaponShardablePremiumInvokeButton", m_WeaponShardablePremiumInvokeButton);
    fields.Handler("OnWeaponShardableNormalInvokeButton", this, &PanelUI_Upgrade::OnWeaponShardableNormalInvokeButton);
    fields.Handler("OnWeaponShardablePremiumInvokeButton", this,
                   &PanelUI_Upgrade::OnWeaponShardablePremiumInvokeButton);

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
    m_WeaponShardableContainer->SetActive(enabled);
}

SceneObject& PanelUI_Upgrade::GetEvolutionSubPanelButton() const {
    // Hands out the button's object by way of its image, the one part of the button this panel
    // holds.
    return m_EvolutionSubPanelButtonImage->Object();
}

void PanelUI_Upgrade::EnableSubPanelContainer(bool enabled) {
    m_SubPanelContainer->SetActive(enabled);
}

void PanelUI_Upgrade::OnUpgradeSubPanelButton() {
    // The sound belongs to the tap handler and not to the selection, so code that calls
    // SelectUpgradeSubPanel directly switches silently.
    PlayUITap();
    SelectUpgradeSubPanel();
}

void PanelUI_Upgrade::OnEvolutionSubPanelButton() {
    PlayUITap();
    SelectEvolutionSubPanel();
}

void PanelUI_Upgrade::Select(SubPanel subPanel) {
    const bool isUpgrade = subPanel == SubPanel::Upgrade;
    // The mode is read anew at each selection, so after a change of mode the panels stay as they
    // were until something is selected again.
    const WeaponMode mode = UpgradeManager::Instance()->GetWeaponMode();
    // In WEAPON_SHARDABLE neither weapon panel is touched, and each keeps the state it had. The
    // evolution panel and the button colours below are still updated.
    if (mode != WeaponMode::WEAPON_SHARDABLE) {
        // At most one of the two weapon panels ends up active: choosing Upgrade in CONTROL shows
        // the first and hides the second, while choosing Evolution hides both.
        m_WeaponSubPanel->Object().SetActive(isUpgrade && mode == WeaponMode::CONTROL);
        m_WeaponVariantSubPanel->Object().SetActive(isUpgrade && mode == WeaponMode::WEAPON_VARIANT);
    }
    m_EvolutionSubPanel->Object().SetActive(!isUpgrade);
    // Exactly one button gets the active colour, in step with the panel shown, whether the choice
    // came from a tap or from code.
    m_UpgradeSubPanelButtonImage->SetColor(isUpgrade ? m_ActiveButtonColor : m_InactiveButtonColor);
    m_EvolutionSubPanelButtonImage->SetColor(isUpgrade ? m_InactiveButtonColor : m_ActiveButtonColor);
}

void PanelUI_Upgrade::ClearWeaponShardableSlots() {
    ClearEntries(m_WeaponShardableSlotUIs);
}

void PanelUI_Upgrade::RegisterWeaponShardableSlot(Sprite background) {
    WeaponShardableSlotUI* slot = m_WeaponShardableSlotPrefab.Spawn(m_WeaponShardableSlotContainer);
    // The slot's number is the count before it is added, so the first gets 0 and the third gets 2.
    // It matches the index that GetWeaponShardableSlotUI takes, which adding the slot before this
    // line would upset.
    slot->Init(Count(m_WeaponShardableSlotUIs), background);
    m_WeaponShardableSlotUIs.emplace_back(slot);
}

void PanelUI_Upgrade::ClearWeaponShardableAges() {
    ClearEntries(m_WeaponShardableAgeUIs);
}

WeaponShardableAgeUI& PanelUI_Upgrade::RegisterWeaponShardableAge() {
    // Returned unfilled for the caller to set up. The reference leads to the spawned widget and
    // not into the vector, so registering further ages does not invalidate it.
    return *m_WeaponShardableAgeUIs.emplace_back(m_WeaponShardableAgePrefab.Spawn(m_WeaponShardableAgeContainer));
}

void PanelUI_Upgrade::ResetWeaponShardableScrollPos() {
    m_WeaponShardableScrollView->SetPosition(0);
}

void PanelUI_Upgrade::RefreshWeaponShardableNormalInvokeButton(const InvokeOffer& offer) {
    m_WeaponShardableNormalInvokeButton->SetOffer(offer);
}

void PanelUI_Upgrade::RefreshWeaponShardablePremiumInvokeButton(const InvokeOffer& offer) {
    m_WeaponShardablePremiumInvokeButton->SetOffer(offer);
}

// The icons are set once, since the currencies are fixed: soft for the normal button, hard for the
// premium one. Prices and the like come later, through SetOffer.
void PanelUI_Upgrade::OnStart() {
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    m_WeaponShardableNormalInvokeButton->SetCurrencyIcon(wallet.GetCurrencyIcon(GameCurrencyType::Soft));
    m_WeaponShardablePremiumInvokeButton->SetCurrencyIcon(wallet.GetCurrencyIcon(GameCurrencyType::Hard));
}

void PanelUI_Upgrade::OnWeaponShardableNormalInvokeButton() {
    PlayUITap();
    // The panel decides nothing about the invocation; the manager gets the tap whatever offer the
    // button shows.
    UpgradeManager::Instance()->OnWeaponShardableNormalInvokeButton();
}

void PanelUI_Upgrade::OnWeaponShardablePremiumInvokeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponShardablePremiumInvokeButton();
}

void PanelUI_Upgrade::SetWeaponShardableAgeSiblingIndex(int index, int position) {
    // Changes just the order among the container's children. The vector is left alone, so an age
    // moved from 2 to the front is still addressed as index 2.
    m_WeaponShardableAgeUIs[index]->Object().SetSiblingIndex(position);
}

void PanelUI_Upgrade::RefreshWeaponShardableAge(int index) {
    m_WeaponShardableAgeUIs[index]->Refresh();
}

void PanelUI_Upgrade::PlayUpgradeWeaponShardableAge(int index) {
    m_WeaponShardableAgeUIs[index]->PlayUpgrade();
}

WeaponShardableUI* PanelUI_Upgrade::GetWeaponShardableUI(int index, std::string_view key) const {
    // The index picks the age by order of registration, and the key is then looked up within that
    // age alone.
    return m_WeaponShardableAgeUIs[index]->GetWeaponShardableUI(key);
}

}  // namespace brindlemar
