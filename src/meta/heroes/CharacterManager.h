#pragma once

#include <optional>

#include "foundation/SingletonMB.h"
#include "foundation/wallet/GameCurrencyType.h"

namespace brindlemar {

class CharacterData;
class CharacterSkillData;
class CombatUnit_Character;
class HeroRoster;
class HeroTab;
class SkillTree;

/// Owns the heroes: who fights in the next run, and how they are unlocked, levelled and taught skills.
class CharacterManager : public SingletonMB<CharacterManager> {
public:
    /// The names are part of the skills' save keys.
    enum class CategoryType { Talent, StartingCard, UpgradeAllHeroes, UltimateCard };

    struct HeroSkillKeys {
        std::string heroKey;
        std::string skillKey;
    };

    Event<const std::string&> onCharacterUnlocked;

    void Describe(Fields& fields) override;

    void OnHighlightCharacter(int index);
    void OnDeckButton();
    void OnSkillButton();
    void OnUpgradeButton();
    void OnCharacterCategoryButton(int category);
    void OnCharacterSkillButton(int index);
    void OnCharacterSkillBuyButton();

    const CharacterData& GetSelectedCharacter() const;
    /// None, with a logged error, for an unknown key.
    const CharacterData* GetCharacter(std::string_view key) const;
    void UnlockCharacter(std::string_view key);
    /// Announces the cards with a popup of its own.
    void GiveHeroCards(int count, std::string_view key);

    int GetUnlockedCharacterCount() const;
    bool AreCharacterAllUnlocked() const;
    bool HasUpgradableCharacter() const;
    /// Unlocked and below the last level. An unknown key counts as upgradable.
    bool IsCharacterUpgradable(std::string_view key) const;
    std::optional<std::string> GetRandomUpgradableCharacter() const;
    std::optional<std::string> GetRandomBuyableCharacter() const;

    void ApplySkills(CombatUnit_Character& hero, bool isResume) const;
    /// Whether an unlocked hero lacks a skill, whatever its price or the level it needs.
    bool HasBuyableSkill() const;
    bool HasBuyableSkill(CategoryType category) const;
    std::optional<HeroSkillKeys> GetRandomBuyableSkill(CategoryType category) const;
    bool IsSkillUnlocked(std::string_view heroKey, CategoryType category, std::string_view skillKey) const;
    /// None, with a logged error, for an unknown key.
    const CharacterSkillData* GetSkillData(std::string_view heroKey, std::string_view skillKey) const;

private:
    void OnWake() override;
    void OnCurrencyChanged(GameCurrencyType type);
    void RedeemUnlockCards();
    bool BuyCharacter(const CharacterData& hero);
    void RefreshTab() const;

    Handle<HeroRoster> m_Roster;
    Handle<HeroTab> m_Tab;
    Handle<SkillTree> m_SkillTree;
};

}  // namespace brindlemar
