#pragma once

#include "engine/content/Template.h"
#include "foundation/data/ShardableData.h"

namespace brindlemar {

class CardData;
class CharacterModel;
class CharacterModifier;
class CharacterStartingCardData;
class CharacterTalentData;
class CharacterUltimateCardData;
class CharacterUpgradeAllData;
class CombatUnit_Character;

/// A hero: its prices, its deck, its skills, its upgrade tracks and the templates of its unit and models.
class CharacterData : public ShardableData {
public:
    void Describe(Fields& fields) override;

    bool IsUnlocked() const override;
    /// Flushes the store.
    void Unlock() const override;
    int GetMaxLevel() const override { return m_LevelCount; }

    std::string GetLevelStr() const;
    std::string GetDamageStr() const;
    std::string GetLifeStr() const;
    std::string GetLocalizedUpgradeStr() const;
    std::string GetLocalizedDescription() const;
    /// None when the deck has no such card.
    const CardData* GetCard(std::string_view key) const;

    int m_Order = 0;
    std::string m_DescLocKey;
    bool m_UnlockedAtStart = false;
    int m_HCPrice = 0;
    /// The price of each level-up, by level.
    std::vector<int> m_HeroTokenPrices;
    int m_LevelCount = 1;
    Sprite m_UpgradeIcon;
    std::vector<std::string> m_UpgradeStatKeys;
    std::string m_UpgradeDescLocKey;
    std::vector<const CardData*> m_Cards;
    std::vector<const CharacterTalentData*> m_Talents;
    std::vector<const CharacterStartingCardData*> m_StartingCards;
    std::vector<const CharacterUpgradeAllData*> m_UpgradeAlls;
    std::vector<const CharacterUltimateCardData*> m_UltimateCards;
    Template<CombatUnit_Character> m_CharacterPrefab;
    Template<CharacterModel> m_GenericModelPrefab;
    /// One for each age.
    std::vector<Template<CharacterModel>> m_ModelPrefabs;
    /// Read and applied as authored; no copy is ever made.
    std::vector<Template<CharacterModifier>> m_Modifiers;

private:
    std::string FormatMultiplier(std::string_view statKey, std::string_view statName) const;
};

}  // namespace brindlemar
