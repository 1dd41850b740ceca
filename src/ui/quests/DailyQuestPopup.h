/*
 * Declares the popup that DailyQuestManager fills with rows. A quest row has to be registered
 * before it can be looked up by key, and a weekly row before it can be reached by index. Closing
 * only hides the popup; the rows stay.
 */
#pragma once

#include <map>
#include <string>

#include "engine/content/Template.h"
#include "foundation/View.h"

namespace brindlemar {

// Names are enough here, as these types appear only behind handles, templates, pointers and
// references.
class DailyQuestUI;
class Image;
class Label;
class RVButton;
class WeeklyRewardUI;

/// The day's quests above the weekly track. `DailyQuestManager` makes, fills and orders the rows.
class DailyQuestPopup : public View<DailyQuestPopup> {
public:
    void Describe(Fields& fields) override;

    void RegisterDailyQuest(const std::string& questKey);
    void UnregisterDailyQuest(const std::string& questKey);
    void ClearDailyQuests();
    /// An unknown key is reported and gives null.
    DailyQuestUI* GetDailyQuestUI(const std::string& questKey) const;
    void EnableAllDoneContainer(bool isAllDone, bool offersReroll);
    void SetDailyQuestRemTimeText(std::string_view text);

    void RegisterWeeklyReward(int goal);
    // The index is not checked: it must run from 0 to one less than the number of rewards
    // registered, in the order they were added.
    WeeklyRewardUI& GetWeeklyRewardUI(int index) const { return *m_WeeklyRewardUIs[index]; }
    void SetWeeklyRewardRemTimeText(std::string_view text);
    void SetWeeklyRewardCountText(std::string_view text);
    void SetWeeklyRewardProgress(float fill);

private:
    void OnWake() override;
    void OnCloseButton() { Hide(); }
    void OnRerollAllDailyQuests();

    Handle<SceneObject> m_DailyQuestContainer;
    Template<DailyQuestUI> m_DailyQuestUIPrefab;
    Handle<Label> m_DailyQuestRemTimeText;
    Handle<SceneObject> m_AllDoneContainer;
    Handle<SceneObject> m_RerollAllContainer;
    Handle<RVButton> m_RerollAllButton;
    Handle<Label> m_WeeklyRewardRemTimeText;
    Handle<Label> m_WeeklyRewardCountText;
    Handle<SceneObject> m_WeeklyRewardContainer;
    Template<WeeklyRewardUI> m_WeeklyRewardUIPrefab;
    Handle<Image> m_WeeklyRewardFill;

    // Rows by quest key, each the same key that the row itself reports.
    std::map<std::string, Handle<DailyQuestUI>> m_DailyQuestUIDic;
    // Rows by index, in the order of registration.
    std::vector<Handle<WeeklyRewardUI>> m_WeeklyRewardUIs;
};

}  // namespace brindlemar
