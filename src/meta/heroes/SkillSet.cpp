/*
 * Joins a hero's skill data with what the save records about it. The constructor copies the
 * pointers of one category into a common list, which Find searches by key. Ownership and selection
 * are not cached: each query asks SaveManager, using the hero's key and the category name, so
 * separate sets for the same hero and category agree.
 */
#include "meta/heroes/SkillSet.h"

#include <algorithm>

#include "foundation/data/cards/CardData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

// The hero is held by reference and must outlive the set. The category name forms part of the save
// lookup, so changing that text would leave earlier entries unfound.
SkillSet::SkillSet(const CharacterData& hero, CharacterManager::CategoryType category)
    : m_Hero(hero), m_CategoryName(EnumName(category)) {
    using enum CharacterManager::CategoryType;
    // A generic lambda, so that lists of different skill types can all be stored as base pointers.
    const auto take = [this](const auto& skills) { m_Skills.assign(skills.begin(), skills.end()); };
    switch (category) {
        case Talent: take(hero.m_Talents); break;
        case StartingCard: take(hero.m_StartingCards); break;
        case UpgradeAllHeroes: take(hero.m_UpgradeAlls); break;
        case UltimateCard: take(hero.m_UltimateCards); break;
    }
}

const SkillSet::Skill* SkillSet::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Skills, key, &Skill::m_Key);
    return found == m_Skills.end() ? nullptr : *found;
}

bool SkillSet::IsOwned(std::string_view key) const {
    return SaveManager::Instance()->IsCharacterSkillUnlocked(m_Hero.m_Key, m_CategoryName, key);
}

// Does not flush the store itself; Select does.
void SkillSet::Unlock(const Skill& skill) const {
    SaveManager::Instance()->UnlockCharacterSkill(m_Hero.m_Key, m_CategoryName, skill.m_Key);
}

std::string SkillSet::SelectedKey() const {
    return SaveManager::Instance()->GetSelectedCharacterSkill(m_Hero.m_Key, m_CategoryName).value_or("");
}

// Ownership is not tested here, so the caller must check it first, as SkillTree::ShowSkill does.
void SkillSet::Select(const Skill& skill) const {
    SaveManager::Instance()->SetSelectedCharacterSkill(m_Hero.m_Key, m_CategoryName, skill.m_Key);
    SaveManager::Instance()->ForceSave();
}

const CardData* SkillSet::CardOf(const Skill& skill) const {
    const auto* cardSkill = dynamic_cast<const CharacterCardSkillData*>(&skill);
    return cardSkill ? m_Hero.GetCard(cardSkill->m_CardKey) : nullptr;
}

Sprite SkillSet::IconOf(const Skill& skill) const {
    // A stat skill carries its own icon, and any other kind borrows its card's. With neither, the
    // result is a default sprite.
    if (const auto* statSkill = dynamic_cast<const CharacterStatSkillData*>(&skill)) return statSkill->m_Icon;
    const CardData* card = CardOf(skill);
    return card ? card->m_Icon : Sprite();
}

std::string SkillSet::DescriptionOf(const Skill& skill) const {
    if (const auto* statSkill = dynamic_cast<const CharacterStatSkillData*>(&skill)) {
        return statSkill->GetLocalizedFormatedDesc();
    }
    const CardData* card = CardOf(skill);
    return card ? card->GetFormatedLocalizedDesc(true) : std::string();
}

}  // namespace brindlemar
