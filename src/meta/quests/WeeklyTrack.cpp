/*
 * Runs the weekly reward track: a saved count of quests is compared with the goal of each step to
 * decide what is locked, claimable or claimed. The count and the claimed flags live in the save,
 * so the popup is redrawn from there. The popup rows have to be registered by LoadWeeklyRewards
 * before RefreshWeeklyRewards addresses them by step index.
 */
#include "meta/quests/WeeklyTrack.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "ui/quests/DailyQuestPopup.h"
#include "ui/quests/WeeklyRewardUI.h"

namespace brindlemar {

void WeeklyRewardPack::Describe(Fields& fields) {
    fields.Required("dailyQuestGoal", m_DailyQuestGoal);
    // RefreshWeeklyRewards divides by the last goal, so it must not be zero.
    fields.Check("dailyQuestGoal", m_DailyQuestGoal > 0, "must be above zero");
    fields.Required("rewards", m_Rewards);
}

void WeeklyTrack::Describe(Fields& fields) {
    fields.Required("endOfTheWeekDescLocKey", m_EndOfTheWeekDescLocKey);
    fields.Required("weeklyRewardTimerLocKey", m_WeeklyRewardTimerLocKey);
    fields.Required("weeklyRewardCountLocKey", m_WeeklyRewardCountLocKey);
    fields("weeklyRewards", m_WeeklyRewards);
    // RefreshWeeklyRewards takes the last step without asking whether there is one.
    fields.Check("weeklyRewards", !m_WeeklyRewards.empty(), "needs a step");
}

void WeeklyTrack::LoadWeeklyRewards() const {
    for (const auto& step : m_WeeklyRewards) DailyQuestPopup::Instance()->RegisterWeeklyReward(step.m_DailyQuestGoal);
}

void WeeklyTrack::CheckWeeklyRewardReroll() {
    SaveManager& save = *SaveManager::Instance();
    const bool isNewWeek = m_WeeklyRewardDateTime.Check(save.GetWeeklyRewardDateTime(), kUnreadableQuestDate);
    // Written back whether or not a new week has begun. The flush below comes after the count and
    // the flags are reset, so it stores the new date together with a fresh week.
    save.SetWeeklyRewardDateTime(m_WeeklyRewardDateTime.Text());
    if (!isNewWeek) return;
    save.SetDailyQuestCount(0);
    for (int step = 0; step < Count(m_WeeklyRewards); ++step) save.SetWeeklyRewardClaimed(step, false);
    save.ForceSave();
}

void WeeklyTrack::RefreshWeeklyRewards() const {
    const SaveManager& save = *SaveManager::Instance();
    DailyQuestPopup& popup = *DailyQuestPopup::Instance();
    const int lastGoal = m_WeeklyRewards.back().m_DailyQuestGoal;
    // Quests beyond the last goal do not show: with a last goal of 15, a count of 18 is displayed
    // as 15.
    const int count = std::clamp(save.GetDailyQuestCount(), 0, lastGoal);
    popup.SetWeeklyRewardCountText(
        ReplaceAll(GetTranslation(m_WeeklyRewardCountLocKey), "{Count}", std::to_string(count)));

    // The steps divide the bar evenly, so the last one stands short of its end.
    const float lastStepFill = 1 - 1 / static_cast<float>(Count(m_WeeklyRewards) + 1);
    // With three steps the last one stands at 1 - 1/4 = 0.75. A count of 10 towards a last goal of
    // 15 then fills 10 / 15 * 0.75 = 0.5 of the bar. The casts matter, as whole numbers would
    // divide to 0.
    popup.SetWeeklyRewardProgress(static_cast<float>(count) / static_cast<float>(lastGoal) * lastStepFill);

    for (int step = 0; step < Count(m_WeeklyRewards); ++step) {
        const bool isReached = IsReached(step);
        const bool isClaimed = save.IsWeeklyRewardClaimed(step);
        WeeklyRewardUI& row = popup.GetWeeklyRewardUI(step);
        // A row is in one of three states: locked, ready to claim, or opened. Only the middle one
        // reacts to a tap.
        row.SetLocked(!isReached);
        row.SetOpened(isReached && isClaimed);
        row.SetInteractable(isReached && !isClaimed);
    }
}

void WeeklyTrack::RefreshTimer() {
    if (m_WeeklyRewardDateTime.Tick()) DailyQuestPopup::Instance()->SetWeeklyRewardRemTimeText(TimerText());
}

void WeeklyTrack::ClaimWeeklyReward(int index) const {
    for (const WeeklyReward& reward : ClampedAt(m_WeeklyRewards, index).m_Rewards) {
        // Without a flight, each reward that goes to the wallet is announced by a popup.
        GiveQuestReward(reward, std::nullopt, TrackingCurrencyPlacement::WeeklyReward);
    }
    // The flag is set once all rewards are given, and the flush then stores both together.
    SaveManager::Instance()->SetWeeklyRewardClaimed(index, true);
    SaveManager::Instance()->ForceSave();
}

bool WeeklyTrack::HasClaimableStep() const {
    for (int step = 0; step < Count(m_WeeklyRewards); ++step) {
        if (IsReached(step) && !SaveManager::Instance()->IsWeeklyRewardClaimed(step)) return true;
    }
    return false;
}

bool WeeklyTrack::IsReached(int step) const {
    return SaveManager::Instance()->GetDailyQuestCount() >= m_WeeklyRewards[step].m_DailyQuestGoal;
}

std::string WeeklyTrack::TimerText() const {
    if (!m_WeeklyRewardDateTime.TimeLeft()) return GetTranslation(m_EndOfTheWeekDescLocKey);
    // Whole days are taken off first, so the hours stay below 24: 53 hours and 30 minutes become 2
    // days, 5 hours and 30 minutes.
    const auto days = std::chrono::floor<std::chrono::days>(*m_WeeklyRewardDateTime.TimeLeft());
    const std::chrono::hh_mm_ss rest(*m_WeeklyRewardDateTime.TimeLeft() - days);
    std::string text = ReplaceAll(GetTranslation(m_WeeklyRewardTimerLocKey), "{Days}", std::to_string(days.count()));
    text = ReplaceAll(text, "{Hours}", std::to_string(rest.hours().count()));
    return ReplaceAll(text, "{Mins}", std::to_string(rest.minutes().count()));
}

}  // namespace brindlemar
