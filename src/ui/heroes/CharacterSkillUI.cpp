/*
 * Adds stars, a highlight that depends on the lock and a celebration effect to the common skill
 * tile, and reports taps to CharacterManager with the tile's index. EnableStars must come before
 * SetSelected, which reads the flag that it stores.
 */
#include "ui/heroes/CharacterSkillUI.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/sound/SoundManager.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

void CharacterSkillUI::Describe(Fields& fields) {
    SkillTile::Describe(fields);
    fields("starContainer", m_StarContainer);
    fields("emptyStars", m_EmptyStars);
    fields("activeStar", m_ActiveStar);
    fields("celebrationFX", m_CelebrationFX);
}

void CharacterSkillUI::Init(int index, const Sprite& icon, Color color) {
    Place(index, color);
    ShowIcon(icon);
}

void CharacterSkillUI::EnableStars(bool enabled, int count) {
    m_StarsEnabled = enabled;
    m_StarContainer->SetActive(enabled);
    // With three star objects and a count of 2, objects 0 and 1 are shown and object 2 is hidden;
    // a count above the number of objects shows them all.
    for (int i = 0; i < Count(m_EmptyStars); ++i) m_EmptyStars[i]->SetActive(i < count);
}

void CharacterSkillUI::SetLocked(bool locked, bool highlight) {
    EnableLockContainer(locked);
    // The lock wins: a locked skill is not highlighted even if the caller asks for it.
    SetHighlighted(!locked && highlight);
}

void CharacterSkillUI::SetSelected(bool selected) {
    SkillTile::SetSelected(selected);
    if (m_StarsEnabled) m_ActiveStar->SetActive(selected);
}

void CharacterSkillUI::Celebrate() {
    m_CelebrationFX->Play();
}

void CharacterSkillUI::OnButtonTap() {
    PlayUITap();
    CharacterManager::Instance()->OnCharacterSkillButton(Index());
}

}  // namespace brindlemar
