#pragma once

#include <optional>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class DailyOfferContent_UI;

enum class DailyOfferRewardType {
    HC,
    HeroUnlockCard,
    HeroToken,
    RandomHeroCard,
    SpecificHeroCard,
    PermaCard,
    CharacterTalent,
    CharacterUltimate
};

/// Something that the daily shop can put on its shelves. The hero and the skill it is about, if any, are picked for
/// the day and kept in the save store under its key.
class DailyOfferData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Whether the shop may draw it today.
    bool IsElligible() const;
    void Pick() const;
    void Clear() const;
    /// True when it has nothing left to give.
    bool EvaluateValidation() const;
    /// A currency flies from that point of the screen.
    void GiveReward(Vec2 from) const;

    /// The portrait of the hero whose cards are on offer; otherwise none.
    Sprite GetContentSubIcon() const;
    std::string GetLocalizedDescription() const;

    std::string m_Key;
    std::string m_DescLocKey;
    Sprite m_Icon;
    float m_IconScaleFactor = 1;
    bool m_IsFree = false;
    int m_HCPrice = 0;
    DailyOfferRewardType m_RewardType = DailyOfferRewardType::HC;
    int m_RewardAmount = 1;
    Template<DailyOfferContent_UI> m_ContentUIPrefab;
    Color m_BackColor;

private:
    bool TeachesSkill() const;
    std::optional<std::string> PickedHero() const;
    std::optional<std::string> PickedSkill() const;
};

}  // namespace brindlemar
