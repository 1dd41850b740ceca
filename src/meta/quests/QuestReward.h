#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "foundation/wallet/RewardFlight.h"
#include "foundation/wallet/TrackingCurrencyPlacement.h"

namespace brindlemar {

class Fields;

enum class QuestRewardType { HC, SC, HeroCard, UnlockHeroCard, HeroToken };

/// What a quest or a step of the weekly track pays.
struct QuestReward {
    QuestRewardType m_RewardType = QuestRewardType::HC;
    int m_RewardAmount = 0;

    void Describe(Fields& fields);

    /// None for hero cards, which are not held in the wallet.
    Sprite Icon() const;
};

/// A currency flies to its counter or, without a flight, is announced by a popup. Hero cards always are.
void GiveQuestReward(const QuestReward& reward, const std::optional<RewardFlight>& flight,
                     TrackingCurrencyPlacement placement);

}  // namespace brindlemar
