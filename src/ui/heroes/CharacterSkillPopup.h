/*
 * Declares a popup that is driven from outside: callers clear and register tiles, then set the
 * state of each by index, with categories and skills numbered separately from 0. A change of hero
 * takes more than Init, which sets the portrait, name and level but leaves the tiles alone.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class Button;
class CharacterCategoryUI;
class CharacterData;
class CharacterSkillUI;
class Image;
class Label;

/// A hero's skills: the categories, the skills of the open one, and what the tapped skill does and costs.
class CharacterSkillPopup : public View<CharacterSkillPopup> {
public:
    using View::Init;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    // This overload would hide the Init inherited from View, were it not for the using-declaration
    // above.
    void Init(const CharacterData& hero);

    void ClearCategories();
    // The lock level is passed on to the tile even when locked is false.
    void RegisterCategory(std::string_view name, bool locked, int lockLevel, Color color);
    void SetCategoryIcon(int index, const Sprite& icon, bool highlighted);
    void SetCategorySelected(int index, bool selected);
    void SetCategoryDesc(std::string_view desc);

    void ClearSkills();
    void RegisterSkill(const Sprite& icon, Color color);
    void EnableSkillStars(int index, bool show, int count);
    // The highlight has an effect only when locked is false.
    void SetSkillLocked(int index, bool locked, bool highlight);
    void SetSkillSelected(int index, bool selected);
    void CelebrateSkill(int index);
    void SetSkillDesc(std::string_view desc);

    void EnableSkillBuyButton(bool enabled);
    void RefreshSkillBuyButton(const Sprite& icon, std::string_view price, bool interactable);

private:
    void OnSkillBuyButton();
    void OnCloseButton();

    Handle<Image> m_Portrait;
    Handle<Label> m_NameText;
    Handle<Label> m_LevelText;
    Handle<Image> m_Background;
    /// In sizes of the pattern a second.
    Vec2 m_BackgroundPanSpeed;
    Handle<SceneObject> m_CategoryContainer;
    Template<CharacterCategoryUI> m_CategoryPrefab;
    Handle<Label> m_CategoryDescText;
    Handle<SceneObject> m_SkillContainer;
    Template<CharacterSkillUI> m_SkillPrefab;
    Handle<Label> m_SkillHeadlineText;
    Handle<Label> m_SkillDescText;
    Handle<Button> m_SkillBuyButton;
    Handle<Image> m_SkillBuyButtonIcon;
    Handle<Label> m_SkillBuyButtonText;

    // A tile's place here equals the index it was given in Init and the one callers pass.
    // Reordering the entries would break that match.
    std::vector<Handle<CharacterCategoryUI>> m_Categories;
    std::vector<Handle<CharacterSkillUI>> m_Skills;
    Vec2 m_BackgroundOffset;
};

}  // namespace brindlemar
