/*
 * Fills in one card of the reveal and plays its effects. WeaponShardableUnlockView calls Init when
 * it spawns the card, then PlayEffects when the card's turn comes, followed by SetFaceScale on
 * each step of the pop.
 */
#include "ui/weapons/WeaponShardableUnlockUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {

void WeaponShardableUnlockUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("background", m_Background);
    fields("tintedImages", m_TintedImages);
    fields("nameText", m_NameText);
    fields("unlockGos", m_UnlockGos);
    fields("shardGo", m_ShardGo);
    fields("effects", m_Effects);
    fields("animator", m_Animator);
}

void WeaponShardableUnlockUI::Init(const WeaponShardableData& weapon, bool isNew) {
    const Color color = UpgradeManager::Instance()->GetWeaponShardableTierColor(weapon.m_TierIndex);
    m_Icon->SetSprite(weapon.m_Icon);
    m_Background->SetColor(color);
    for (const auto& image : m_TintedImages) image->SetColor(color);
    m_NameText->SetText(weapon.GetLocalizedDisplayName());
    // A new weapon shows the unlock objects and a known one the shard object; both are set each
    // time, so a card is right whatever its prefab had switched on.
    for (const auto& object : m_UnlockGos) object->SetActive(isNew);
    m_ShardGo->SetActive(!isNew);
}

void WeaponShardableUnlockUI::PlayEffects() {
    m_Effects->SetActive(true);
    m_Animator->Play("Reveal");
    PlaySFX("WeaponReveal");
}

// Scales the background's object, not the whole card.
void WeaponShardableUnlockUI::SetFaceScale(float scale) {
    m_Background->Object().SetLocalScale(scale);
}

}  // namespace brindlemar
