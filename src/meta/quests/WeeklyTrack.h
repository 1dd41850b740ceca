#pragma once

#include <string>
#include <vector>

#include "meta/daily/Rollover.h"
#include "meta/quests/QuestReward.h"

namespace brindlemar {

using WeeklyReward = QuestReward;

/// A step of the weekly track.
struct WeeklyRewardPack {
    int m_DailyQuestGoal = 0;
    std::vector<WeeklyReward> m_Rewards;

    void Describe(Fields& fields);
};

/// The rewards for the quests claimed in a week, and their part of the quest popup.
class WeeklyTrack {
public:
    void Describe(Fields& fields);

    void LoadWeeklyRewards() const;
    void CheckWeeklyRewardReroll();
    void RefreshWeeklyRewards() const;
    void RefreshTimer();
    void ClaimWeeklyReward(int index) const;
    bool HasClaimableStep() const;

private:
    static constexpr int kDays = 7;

    bool IsReached(int step) const;
    std::string TimerText() const;

    std::string m_EndOfTheWeekDescLocKey;
    std::string m_WeeklyRewardTimerLocKey;
    std::string m_WeeklyRewardCountLocKey;
    /// By ascending goal.
    std::vector<WeeklyRewardPack> m_WeeklyRewards;
    Rollover m_WeeklyRewardDateTime{kDays};
};

/// Ends the error about a saved day or week that cannot be read.
constexpr std::string_view kUnreadableQuestDate = "need to reroll quests here";

}  // namespace brindlemar
