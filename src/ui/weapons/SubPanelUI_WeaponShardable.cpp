/*
 * Builds the equip slots and the age list from templates, keeps them in two vectors, and routes
 * the two summon buttons to UpgradeManager. Callers clear a list, register its entries again and
 * fill them through the accessors. Clearing destroys the spawned objects, so references taken
 * earlier must not be used afterwards.
 */
#include "ui/weapons/SubPanelUI_WeaponShardable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/weapons/InvokeButton.h"
#include "ui/weapons/WeaponShardableAgeUI.h"
#include "engine/math/Numbers.h"
#include "ui/weapons/WeaponShardableSlotUI.h"

namespace brindlemar {

void SubPanelUI_WeaponShardable::Describe(Fields& fields) {
    fields("slotContainer", m_SlotContainer);
    fields("slotPrefab", m_SlotPrefab);
    fields("scrollView", m_ScrollView);
    fields("ageContainer", m_AgeContainer);
    fields("agePrefab", m_AgePrefab);
    fields("normalInvokeButton", m_NormalInvokeButton);
    fields("premiumInvokeButton", m_PremiumInvokeButton);
    // InvokeButton raises no event of its own, so its taps reach this panel through named
    // handlers.
    fields.Handler("OnWeaponShardableNormalInvokeButton", this, &SubPanelUI_WeaponShardable::OnWeaponShardableNormalInvokeButton);
    fields.Handler("OnWeaponShardablePremiumInvokeButton", this, &SubPanelUI_WeaponShardable::OnWeaponShardablePremiumInvokeButton);
}

void SubPanelUI_WeaponShardable::ClearWeaponShardableSlots() {
    // The exchange empties the member before the first Destroy, so code that looks at the list
    // meanwhile finds no entry that is on its way out. The loop keeps the old vector alive until
    // it ends.
    for (const auto& slot : std::exchange(m_WeaponShardableSlotUIs, {})) slot->Object().Destroy();
}

void SubPanelUI_WeaponShardable::RegisterWeaponShardableSlot(Sprite background) {
    WeaponShardableSlotUI* slot = m_SlotPrefab.Spawn(m_SlotContainer);
    // The count before adding is the slot's index: the first slot gets 0, the second 1. The slot
    // sends this number back when its equip button is tapped, so the order of registration
    // matters.
    slot->Init(Count(m_WeaponShardableSlotUIs), background);
    m_WeaponShardableSlotUIs.emplace_back(slot);
}

void SubPanelUI_WeaponShardable::ClearWeaponShardableAges() {
    for (const auto& age : std::exchange(m_WeaponShardableAgeUIs, {})) age->Object().Destroy();
}

WeaponShardableAgeUI& SubPanelUI_WeaponShardable::RegisterWeaponShardableAge() {
    // The reference is to the spawned widget and not to the handle in the vector, so it stays good
    // when further ages make the vector grow.
    return *m_WeaponShardableAgeUIs.emplace_back(m_AgePrefab.Spawn(m_AgeContainer));
}

void SubPanelUI_WeaponShardable::ResetWeaponShardableScrollPos() {
    m_ScrollView->SetPosition(0);
}

void SubPanelUI_WeaponShardable::RefreshWeaponShardableNormalInvokeButton(const InvokeOffer& offer) {
    m_NormalInvokeButton->SetOffer(offer);
}

void SubPanelUI_WeaponShardable::RefreshWeaponShardablePremiumInvokeButton(const InvokeOffer& offer) {
    m_PremiumInvokeButton->SetOffer(offer);
}

void SubPanelUI_WeaponShardable::OnStart() {
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    // Normal summons show the soft currency and premium ones the hard currency. Only the icons are
    // fixed here; the amounts come as text with each offer.
    m_NormalInvokeButton->SetCurrencyIcon(wallet.GetCurrencyIcon(GameCurrencyType::Soft));
    m_PremiumInvokeButton->SetCurrencyIcon(wallet.GetCurrencyIcon(GameCurrencyType::Hard));
}

void SubPanelUI_WeaponShardable::OnWeaponShardableNormalInvokeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponShardableNormalInvokeButton();
}

void SubPanelUI_WeaponShardable::OnWeaponShardablePremiumInvokeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponShardablePremiumInvokeButton();
}

}  // namespace brindlemar
