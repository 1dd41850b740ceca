#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class CombatUnit_Character;

enum class CardValue { LOW, MID, HIGH, ULTI };

/// A card offered at a chest: its rarity, its description and the rules for when it may be offered.
class CardData : public DataAsset {
public:
    static constexpr int kUnlimitedPicks = -1;

    void Describe(Fields& fields) override;

    int GetMaxPickCount() const;
    virtual bool IsElligible() const;
    /// Takes effect. `isResuming` is set when an interrupted run picks its cards again.
    virtual void Select(bool isResuming) const = 0;
    std::string GetFormatedLocalizedDesc(bool isFromDeck) const;

    std::string m_Key;
    bool m_NeedUnlock = false;
    Sprite m_Icon;
    CardValue m_CardValue = CardValue::LOW;
    int m_MaxPickCount = kUnlimitedPicks;
    /// Replaces the limit above under the board's new rules.
    std::optional<int> m_NewGridMaxPickCount;
    std::string m_DescLocKey;
    /// Shown in the deck listing instead, as it stands.
    std::optional<std::string> m_DescForDeckLocKey;
    bool m_BannedDuringTuto = false;
    /// Keys of the cards that must all have been picked first.
    std::vector<std::string> m_CardDependencies;
    /// The most life, as a fraction, at which the card is offered; the least when `m_LifeThresholdUpper`.
    std::optional<float> m_LifeThreshold;
    bool m_LifeThresholdUpper = false;

protected:
    /// There must be a run in progress.
    static CombatUnit_Character& Hero();

    virtual std::string FillPlaceholders(std::string text) const { return text; }
};

}  // namespace brindlemar
