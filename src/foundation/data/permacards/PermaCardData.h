#pragma once

#include "foundation/data/ShardableData.h"
#include "foundation/stats/StatModifier.h"

namespace brindlemar {

class CombatUnit_Character;

/// A collectible card that, while it is equipped, changes one stat in every run, by a value that grows with its level.
class PermaCardData : public ShardableData {
public:
    enum class CardRarity { COMMON, RARE, LEGENDARY };

    void Describe(Fields& fields) override;

    bool IsUnlocked() const override;
    void Unlock() const override;
    /// Never at the last level, however many duplicates have piled up.
    bool IsUpgradable() const override { return !IsMax() && ShardableData::IsUpgradable(); }
    int GetMaxLevel() const override;

    /// In the main menu, as the card is equipped and unequipped.
    virtual void ApplyOnPrepa() const {}
    virtual void UnapplyOnPrepa() const {}
    virtual void ApplyOnLaunch(CombatUnit_Character& /*hero*/) const {}

    /// The bonus is what the next level adds.
    std::string GetLocalizedFormatedDesc(bool showsBonus) const;

    int m_Order = 0;
    CardRarity m_CardRarity = CardRarity::COMMON;
    Sprite m_SubIcon;
    float m_IconSize = 0;
    float m_IconRot = 0;

protected:
    float Value() const;

    /// Its own value is not used.
    StatModifier m_StatModifier;

private:
    std::string m_DescLocKey;
    /// One for each level.
    std::vector<float> m_Values;
};

}  // namespace brindlemar
