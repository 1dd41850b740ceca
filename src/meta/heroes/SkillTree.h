#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

/// Fills the skill popup for one hero, and selects and sells the skills that are tapped there.
class SkillTree : public Component {
public:
    using CategoryType = CharacterManager::CategoryType;

    void Describe(Fields& fields) override;

    void Open(const CharacterData& hero);
    void ShowCategory(CategoryType type);
    /// An owned skill also becomes the selected one of its category.
    void ShowSkill(int index);
    void BuyShownSkill();

private:
    struct Category {
        std::string m_DisplayNameLocKey;
        std::string m_DescLocKey;
        /// The hero's level, counted from 0, from which its skills are for sale.
        int m_UnlockLevel = 0;
        Color m_Color;
        bool m_EnableHighlight = false;

        void Describe(Fields& fields);
    };

    const Category& CategoryOf(CategoryType type) const { return m_Categories.at(static_cast<int>(type)); }
    bool IsUnlocked(const Category& category) const;
    void RefreshCategoryIcon(CategoryType type) const;

    std::vector<Category> m_Categories;
    Sprite m_EmptyCategoryIcon;

    const CharacterData* m_Hero = nullptr;
    CategoryType m_SelectedCategory = CategoryType::Talent;
    int m_SelectedSkillIndex = 0;
};

}  // namespace brindlemar
