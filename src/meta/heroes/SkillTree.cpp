/*
 * Runs the skill popup as a chain: Open registers the categories and shows the talents,
 * ShowCategory lists that category's skills, and ShowSkill details one of them. The chain shares
 * m_Hero, m_SelectedCategory and m_SelectedSkillIndex, so Open must come before the other calls.
 * SkillSet objects are built afresh in each step, and what they report as owned or selected comes
 * from the save. Buying ends in ShowSkill again, which also selects the new skill.
 */
#include "meta/heroes/SkillTree.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/localization/Localization.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/SkillSet.h"
#include "run/GameManager.h"
#include "ui/heroes/CharacterSkillPopup.h"

namespace brindlemar {

void SkillTree::Category::Describe(Fields& fields) {
    fields.Required("displayNameLocKey", m_DisplayNameLocKey);
    fields.Required("descLocKey", m_DescLocKey);
    fields("unlockLevel", m_UnlockLevel);
    fields("color", m_Color);
    fields("enableHighlight", m_EnableHighlight);
}

void SkillTree::Describe(Fields& fields) {
    fields("categories", m_Categories);
    // Categories are addressed by the enum's value, and Open turns indexes back into enum values,
    // so the list must match the enum in length and order.
    fields.Check("categories", m_Categories.size() == kEnumNames<CategoryType>.size(), "needs one for each type");
    fields.Required("emptyCategoryIcon", m_EmptyCategoryIcon);
}

void SkillTree::Open(const CharacterData& hero) {
    // Set first because IsUnlocked and RefreshCategoryIcon below read it.
    m_Hero = &hero;
    CharacterSkillPopup& popup = *CharacterSkillPopup::Instance();
    popup.Init(hero);
    popup.ClearCategories();
    for (int i = 0; i < Count(m_Categories); ++i) {
        const Category& category = m_Categories[i];
        popup.RegisterCategory(GetTranslation(category.m_DisplayNameLocKey), !IsUnlocked(category),
                               category.m_UnlockLevel + 1, category.m_Color);
        RefreshCategoryIcon(static_cast<CategoryType>(i));
    }
    ShowCategory(CategoryType::Talent);
    popup.Show();
}

void SkillTree::ShowCategory(CategoryType type) {
    m_SelectedCategory = type;
    const Category& category = CategoryOf(type);
    CharacterSkillPopup& popup = *CharacterSkillPopup::Instance();
    for (int i = 0; i < Count(m_Categories); ++i) popup.SetCategorySelected(i, i == static_cast<int>(type));
    popup.SetCategoryDesc(GetTranslation(category.m_DescLocKey));

    const SkillSet skills(*m_Hero, type);
    // The first skill is shown when no owned skill is selected. If that first skill is owned,
    // ShowSkill then makes it the selection.
    int shownIndex = 0;
    popup.ClearSkills();
    for (int i = 0; i < Count(skills.All()); ++i) {
        const CharacterSkillData& skill = *skills.All()[i];
        // Stars stand for how often a card may be picked, so they appear just for starting cards
        // found in the hero's deck.
        const CardData* starredCard = type == CategoryType::StartingCard ? skills.CardOf(skill) : nullptr;
        const bool isOwned = skills.IsOwned(skill.m_Key);
        popup.RegisterSkill(skills.IconOf(skill), category.m_Color);
        popup.EnableSkillStars(i, starredCard != nullptr, starredCard ? starredCard->GetMaxPickCount() : 0);
        popup.SetSkillLocked(i, !isOwned, category.m_EnableHighlight);
        if (isOwned && &skill == skills.Selected()) shownIndex = i;
    }
    ShowSkill(shownIndex);
}

void SkillTree::ShowSkill(int index) {
    m_SelectedSkillIndex = index;
    const SkillSet skills(*m_Hero, m_SelectedCategory);
    // The bounds-checked access throws on a bad index, so a category needs at least one skill to
    // be shown, even at index 0.
    const CharacterSkillData& skill = *skills.All().at(index);
    const bool isOwned = skills.IsOwned(skill.m_Key);
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    CharacterSkillPopup& popup = *CharacterSkillPopup::Instance();

    popup.SetSkillDesc(skills.DescriptionOf(skill));
    // A skill is for sale when it is not yet owned and the hero's level has opened its category.
    // The price below is refreshed in either case.
    popup.EnableSkillBuyButton(!isOwned && IsUnlocked(CategoryOf(m_SelectedCategory)));
    const bool isAffordable = wallet.HasCurrency(GameCurrencyType::HeroToken, skill.m_HeroTokenPrice);
    popup.RefreshSkillBuyButton(
        wallet.GetCurrencyIcon(GameCurrencyType::HeroToken),
        GameManager::Instance()->PriceText(std::to_string(skill.m_HeroTokenPrice), isAffordable), isAffordable);
    if (isOwned) {
        // Viewing an owned skill is what selects it. The icon refresh must follow, because it
        // reads the selection back from the save.
        skills.Select(skill);
        RefreshCategoryIcon(m_SelectedCategory);
    }
    for (int i = 0; i < Count(skills.All()); ++i) popup.SetSkillSelected(i, i == index);
}

void SkillTree::BuyShownSkill() {
    const SkillSet skills(*m_Hero, m_SelectedCategory);
    const CharacterSkillData& skill = *skills.All().at(m_SelectedSkillIndex);
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Testing ownership again means that a repeated tap does not charge twice for the same skill.
    if (skills.IsOwned(skill.m_Key) || !wallet.HasCurrency(GameCurrencyType::HeroToken, skill.m_HeroTokenPrice)) return;

    wallet.SpendCurrency(GameCurrencyType::HeroToken, skill.m_HeroTokenPrice,
                         TrackingCurrencyPlacement::Hero_Skill_Unlock, skill.m_Key);
    skills.Unlock(skill);
    CharacterSkillPopup& popup = *CharacterSkillPopup::Instance();
    popup.SetSkillLocked(m_SelectedSkillIndex, false, CategoryOf(m_SelectedCategory).m_EnableHighlight);
    popup.CelebrateSkill(m_SelectedSkillIndex);
    // The skill now counts as owned, so this hides the buy button, selects the skill and, through
    // Select, flushes the unlock to the store.
    ShowSkill(m_SelectedSkillIndex);
}

bool SkillTree::IsUnlocked(const Category& category) const {
    // Reaching the level is enough: a hero at level 4 opens a category whose unlock level is 4.
    return m_Hero->GetLevel() >= category.m_UnlockLevel;
}

void SkillTree::RefreshCategoryIcon(CategoryType type) const {
    const SkillSet skills(*m_Hero, type);
    const CharacterSkillData* selected = skills.Selected();
    // With nothing selected, the category shows the empty icon and no highlight, whatever its own
    // setting.
    CharacterSkillPopup::Instance()->SetCategoryIcon(static_cast<int>(type),
                                                     selected ? skills.IconOf(*selected) : m_EmptyCategoryIcon,
                                                     selected && CategoryOf(type).m_EnableHighlight);
}

}  // namespace brindlemar
