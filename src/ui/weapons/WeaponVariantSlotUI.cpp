/*
 * Adds a name and a paying button to a row of weapons. Init stores the slot's index and starts
 * listening for taps, and OnInvokeButton passes that index to UpgradeManager, which handles the
 * request.
 */
#include "ui/weapons/WeaponVariantSlotUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar {

void WeaponVariantSlotUI::Describe(Fields& fields) {
    WeaponShardableTierUI::Describe(fields);
    fields("nameText", m_NameText);
    fields("invokeButton", m_InvokeButton);
}

void WeaponVariantSlotUI::Init(int index, std::string_view name) {
    m_Index = index;
    m_NameText->SetText(name);
    Listen(m_InvokeButton->onButtonTap, this, &WeaponVariantSlotUI::OnInvokeButton);
}

void WeaponVariantSlotUI::EnableInvokeButton(bool enabled) {
    // Hides the whole button instead of greying it out; WeaponVariantAgeUI does this while its age
    // is locked.
    m_InvokeButton->Object().SetActive(enabled);
}

void WeaponVariantSlotUI::RefreshInvokeButton(Sprite currencyIcon, const UpgradeOffer& offer) {
    m_InvokeButton->SetPriceIcon(currencyIcon);
    m_InvokeButton->SetOffer(offer);
}

void WeaponVariantSlotUI::OnInvokeButton() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponVariantInvokeButton(m_Index);
}

}  // namespace brindlemar
