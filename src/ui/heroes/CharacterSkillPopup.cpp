/*
 * Passes the state it is given on to the spawned category and skill tiles, and reports a tap on
 * the buy button to CharacterManager. A tile is addressed by its index, which is the number of
 * tiles of its kind registered before it. The popup keeps no record of what is selected, locked or
 * affordable, so callers must set those states again after they clear and register tiles. The
 * background pans by itself from frame to frame.
 */
#include "ui/heroes/CharacterSkillPopup.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/sound/SoundManager.h"
#include "meta/heroes/CharacterManager.h"
#include "ui/cards/Headline.h"
#include "ui/heroes/CharacterCategoryUI.h"
#include "ui/heroes/CharacterSkillUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void CharacterSkillPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("portrait", m_Portrait);
    fields("nameText", m_NameText);
    fields("levelText", m_LevelText);
    fields("background", m_Background);
    fields("backgroundPanSpeed", m_BackgroundPanSpeed);
    fields("categoryContainer", m_CategoryContainer);
    fields("categoryPrefab", m_CategoryPrefab);
    fields("categoryDescText", m_CategoryDescText);
    fields("skillContainer", m_SkillContainer);
    fields("skillPrefab", m_SkillPrefab);
    fields("skillHeadlineText", m_SkillHeadlineText);
    fields("skillDescText", m_SkillDescText);
    fields("skillBuyButton", m_SkillBuyButton);
    fields("skillBuyButtonIcon", m_SkillBuyButtonIcon);
    fields("skillBuyButtonText", m_SkillBuyButtonText);
    fields.Handler("OnSkillBuyButton", this, &CharacterSkillPopup::OnSkillBuyButton);
    fields.Handler("OnCloseButton", this, &CharacterSkillPopup::OnCloseButton);
}

void CharacterSkillPopup::OnFrame() {
    // Scaling by the time since the last frame keeps the speed independent of the frame rate: at a
    // speed of 0.1, a frame of 0.02 seconds adds 0.002. The sum is kept, so the pan goes on from
    // where it was.
    m_BackgroundOffset += m_BackgroundPanSpeed * Time::RealDelta();
    m_Background->SetOffset(m_BackgroundOffset);
}

void CharacterSkillPopup::Init(const CharacterData& hero) {
    m_Portrait->SetSprite(hero.m_Icon);
    m_NameText->SetText(hero.GetLocalizedDisplayName());
    m_LevelText->SetText(hero.GetLevelStr());
}

void CharacterSkillPopup::ClearCategories() {
    ClearEntries(m_Categories);
}

void CharacterSkillPopup::RegisterCategory(std::string_view name, bool locked, int lockLevel, Color color) {
    CharacterCategoryUI* entry = m_CategoryPrefab.Spawn(m_CategoryContainer);
    // The count is taken before the entry joins the list, so the first category gets index 0 and
    // the second index 1. Appending first would put every index one ahead of its place in
    // m_Categories.
    entry->Init(Count(m_Categories), name, color);
    entry->EnableLockContainer(locked);
    entry->SetLockLevel(lockLevel);
    m_Categories.emplace_back(entry);
}

void CharacterSkillPopup::SetCategoryIcon(int index, const Sprite& icon, bool highlighted) {
    // An index that was never registered makes at() throw std::out_of_range, and so does a
    // negative one, which turns into a huge unsigned value.
    m_Categories.at(index)->SetIcon(icon, highlighted);
}

void CharacterSkillPopup::SetCategorySelected(int index, bool selected) {
    // Changes this one tile only; the caller has to deselect the tile that was selected before.
    m_Categories.at(index)->SetSelected(selected);
}

void CharacterSkillPopup::SetCategoryDesc(std::string_view desc) {
    m_CategoryDescText->SetText(desc);
}

void CharacterSkillPopup::ClearSkills() {
    ClearEntries(m_Skills);
}

void CharacterSkillPopup::RegisterSkill(const Sprite& icon, Color color) {
    CharacterSkillUI* entry = m_SkillPrefab.Spawn(m_SkillContainer);
    // Numbered like the categories: the tile sends this index along with a tap, and the same index
    // finds the tile again in m_Skills.
    entry->Init(Count(m_Skills), icon, color);
    m_Skills.emplace_back(entry);
}

void CharacterSkillPopup::EnableSkillStars(int index, bool show, int count) {
    // Has to come before SetSkillSelected for the same tile, which switches the active star only
    // while stars are enabled.
    m_Skills.at(index)->EnableStars(show, count);
}

void CharacterSkillPopup::SetSkillLocked(int index, bool locked, bool highlight) {
    m_Skills.at(index)->SetLocked(locked, highlight);
}

void CharacterSkillPopup::SetSkillSelected(int index, bool selected) {
    m_Skills.at(index)->SetSelected(selected);
}

void CharacterSkillPopup::CelebrateSkill(int index) {
    m_Skills.at(index)->Celebrate();
}

void CharacterSkillPopup::SetSkillDesc(std::string_view desc) {
    ShowWithHeadline(desc, *m_SkillHeadlineText, *m_SkillDescText);
}

void CharacterSkillPopup::EnableSkillBuyButton(bool enabled) {
    // Shows or hides the button as a whole; whether a visible button can be used is set by
    // RefreshSkillBuyButton.
    m_SkillBuyButton->Object().SetActive(enabled);
}

void CharacterSkillPopup::RefreshSkillBuyButton(const Sprite& icon, std::string_view price, bool interactable) {
    m_SkillBuyButtonIcon->SetSprite(icon);
    m_SkillBuyButtonText->SetText(price);
    m_SkillBuyButton->SetInteractable(interactable);
}

void CharacterSkillPopup::OnSkillBuyButton() {
    PlayUITap();
    // No index goes along, so CharacterManager has to know by itself which skill is being bought.
    CharacterManager::Instance()->OnCharacterSkillBuyButton();
}

void CharacterSkillPopup::OnCloseButton() {
    PlayUITap();
    Hide();
}

}  // namespace brindlemar
