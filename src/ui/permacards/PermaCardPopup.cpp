/*
 * Shows one card in detail and passes the player's choices on to PermaCardManager. Init stores the
 * card and fills in what stays fixed while the popup is open, then Refresh fills in what evolving
 * can change. The embedded PermaCardUI draws the card itself and is refreshed along with the
 * popup.
 */
#include "ui/permacards/PermaCardPopup.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/SoundManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "ui/permacards/PermaCardUI.h"

namespace brindlemar {

void PermaCardPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("permaCardUI", m_PermaCardUI);
    fields("nameText", m_NameText);
    fields("rarityText", m_RarityText);
    fields("descText", m_DescText);
    fields("equipButton", m_EquipButton);
    fields("evolveButton", m_EvolveButton);
    fields("evolveText", m_EvolveText);
    fields("evolveFX", m_EvolveFX);
    fields.Handler("OnEquipButton", this, &PermaCardPopup::OnEquipButton);
    fields.Handler("OnEvolveButton", this, &PermaCardPopup::OnEvolveButton);
    fields.Handler("OnCloseButton", this, &PermaCardPopup::OnCloseButton);
}

void PermaCardPopup::Init(const PermaCardData& card, bool isEquipped) {
    // Set before Refresh, which reads the card through this pointer.
    m_PermaCardData = &card;
    m_PermaCardUI->Init(card);
    m_NameText->SetText(card.GetLocalizedDisplayName());
    m_RarityText->SetText(PermaCardManager::Instance()->GetRarityStr(card.m_CardRarity));
    // A card already in use has nothing to equip, so the button goes away entirely instead of
    // turning grey.
    m_EquipButton->Object().SetActive(!isEquipped);
    Refresh();
}

void PermaCardPopup::Refresh() {
    // One answer decides both the form of the description and whether the evolve button responds.
    const bool isUpgradable = m_PermaCardData->IsUpgradable();
    m_DescText->SetText(m_PermaCardData->GetLocalizedFormatedDesc(isUpgradable));
    m_EvolveButton->SetInteractable(isUpgradable);
    // A card at its top level reads "perk_max"; one that merely lacks shards keeps "perk_evolve"
    // on a disabled button.
    m_EvolveText->SetText(GetTranslation(m_PermaCardData->IsMax() ? "perk_max" : "perk_evolve"));
    m_PermaCardUI->Refresh();
}

void PermaCardPopup::OnEquipButton() {
    PlayUITap();
    PermaCardManager::Instance()->OnEquipButton(*m_PermaCardData);
}

void PermaCardPopup::OnEvolveButton() {
    PlayUITap();
    // The manager acts first, then the effects play. This handler does not redraw the level or the
    // texts; Refresh does that.
    PermaCardManager::Instance()->OnEvolveButton(*m_PermaCardData);
    m_PermaCardUI->PlayPulse();
    m_EvolveFX->Play();
}

}  // namespace brindlemar
