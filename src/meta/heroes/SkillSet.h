#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

class CardData;

/// The skills that one hero has in one category: which are owned, which is selected, and how each is presented.
class SkillSet {
public:
    using Skill = CharacterSkillData;

    SkillSet(const CharacterData& hero, CharacterManager::CategoryType category);

    const std::vector<const Skill*>& All() const { return m_Skills; }
    const Skill* Find(std::string_view key) const;

    bool IsOwned(std::string_view key) const;
    void Unlock(const Skill& skill) const;
    /// None when the save names none of them.
    const Skill* Selected() const { return Find(SelectedKey()); }
    std::string SelectedKey() const;
    /// Flushes the store.
    void Select(const Skill& skill) const;

    /// None for a skill that changes stats, or whose card is not in the deck.
    const CardData* CardOf(const Skill& skill) const;
    Sprite IconOf(const Skill& skill) const;
    std::string DescriptionOf(const Skill& skill) const;

private:
    const CharacterData& m_Hero;
    std::string_view m_CategoryName;
    std::vector<const Skill*> m_Skills;
};

}  // namespace brindlemar
