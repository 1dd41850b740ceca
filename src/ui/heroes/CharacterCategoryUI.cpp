/*
 * Fills in the tile of one hero category and reports taps on it. Init hands the index to the base
 * tile, and a tap passes the tile's index on to CharacterManager, so Init has to come before the
 * tile can be used.
 */
#include "ui/heroes/CharacterCategoryUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

void CharacterCategoryUI::Describe(Fields& fields) {
    SkillTile::Describe(fields);
    fields("lockLevelText", m_LockLevelText);
    fields("nameText", m_NameText);
}

void CharacterCategoryUI::Init(int index, std::string_view name, Color color) {
    Place(index, color);
    m_NameText->SetText(name);
}

void CharacterCategoryUI::SetLockLevel(int level) {
    m_LockLevelText->SetText(std::to_string(level));
}

// Icon and highlight are set together, so a caller has to pass the current highlight even when
// just the icon changes.
void CharacterCategoryUI::SetIcon(const Sprite& icon, bool highlighted) {
    ShowIcon(icon);
    SetHighlighted(highlighted);
}

void CharacterCategoryUI::OnButtonTap() {
    PlayUITap();
    CharacterManager::Instance()->OnCharacterCategoryButton(Index());
}

}  // namespace brindlemar
