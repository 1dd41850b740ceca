#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/records/FeatureUnlock.h"
#include "meta/quests/QuestSlots.h"
#include "meta/quests/WeeklyTrack.h"

namespace brindlemar {

/// Runs the daily quests and the weekly track behind their gate, and keeps the quest popup and the menu's badge in
/// step with them. Every quest that can be offered is a component below this one. A new day begins only when the
/// scene starts or the player comes back to the game, never under their eyes.
class DailyQuestManager : public SingletonMB<DailyQuestManager> {
public:
    /// With the quest's key: its goal is reached; its reward is claimed.
    Event<const std::string&> onDailyQuestValidated;
    Event<const std::string&> onDailyQuestClaimed;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void OnDailyQuestButton();
    void OnClaimDailyQuestButton(const std::string& questKey);
    void OnRerollDailyQuestButton(const std::string& questKey);
    void OnRerollAllDailyQuests();
    void ClaimWeeklyReward(int index);

    /// What a quest reports about itself.
    void RefreshDailyQuestIcon(const std::string& questKey, Sprite icon);
    void RefreshDailyQuestTitle(const std::string& questKey, std::string_view text);
    void RefreshDailyQuestDesc(const std::string& questKey, std::string_view text);
    void RefreshDailyQuestProgress(const std::string& questKey, float fill, std::string_view text);
    void SetDailyQuestReward(const std::string& questKey, const QuestReward& reward);
    void SetDailyQuestClaimable(const std::string& questKey, bool isClaimable);
    void SetDailyQuestValidated(const std::string& questKey, bool isValidated);
    void ClaimDailyQuestReward(const std::string& questKey, const QuestReward& reward);

private:
    void OnWake() override;
    void OnInitDone();
    void Play();
    void OnFocusChanged(bool hasFocus);
    /// Returns whether a new day began.
    bool CheckDailyQuestReroll();
    void CreateDailyQuests();
    void RefreshDailyQuestUI() const;
    void RefreshWeeklyRewards() const;
    void RefreshNotif() const;

    FeatureUnlock m_FeatureUnlock;
    int m_DailyQuestCount = 0;
    std::string m_RerollInDescLocKey;
    std::string m_EndOfTheDayDescLocKey;
    WeeklyTrack m_WeeklyTrack;

    bool m_IsPlaying = false;
    Rollover m_DailyQuestDateTime;
    QuestSlots m_Slots;
};

}  // namespace brindlemar
