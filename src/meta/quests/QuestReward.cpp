/*
 * Turns a quest reward into something the player owns, or into the icon that stands for it. The
 * reward type is first mapped to a wallet currency; most currencies are then earned in the wallet,
 * while hero cards go to a random hero instead.
 */
#include "meta/quests/QuestReward.h"

#include "engine/content/Fields.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/rewards/Gifts.h"

namespace brindlemar {
namespace {

// HeroCard leaves the switch to share the last return, so the function has a result on every path.
GameCurrencyType CurrencyOf(QuestRewardType type) {
    switch (type) {
        case QuestRewardType::HC: return GameCurrencyType::Hard;
        case QuestRewardType::SC: return GameCurrencyType::Soft;
        case QuestRewardType::UnlockHeroCard: return GameCurrencyType::HeroUnlockCard;
        case QuestRewardType::HeroToken: return GameCurrencyType::HeroToken;
        case QuestRewardType::HeroCard: break;
    }
    return GameCurrencyType::HeroCard;
}

}  // namespace

void QuestReward::Describe(Fields& fields) {
    fields.Required("rewardType", m_RewardType);
    fields.Required("rewardAmount", m_RewardAmount);
}

Sprite QuestReward::Icon() const {
    if (m_RewardType == QuestRewardType::HeroCard) return {};
    return CurrencyManager::Instance()->GetCurrencyIcon(CurrencyOf(m_RewardType));
}

void GiveQuestReward(const QuestReward& reward, const std::optional<RewardFlight>& flight,
                     TrackingCurrencyPlacement placement) {
    const GameCurrencyType currency = CurrencyOf(reward.m_RewardType);
    const bool hasNobodyToUnlock =
        currency == GameCurrencyType::HeroUnlockCard && CharacterManager::Instance()->AreCharacterAllUnlocked();
    // Unlock cards have no use once every character is unlocked, so the same number is given as
    // hero cards: 3 unlock cards become 3 cards for one hero. Flight and placement are not used on
    // this path.
    if (currency == GameCurrencyType::HeroCard || hasNobodyToUnlock) {
        GiveCardsToRandomHero(reward.m_RewardAmount);
        return;
    }
    CurrencyManager::Instance()->EarnCurrency(currency, reward.m_RewardAmount, flight, placement);
    if (!flight) AnnounceEarning(currency, reward.m_RewardAmount);
}

}  // namespace brindlemar
