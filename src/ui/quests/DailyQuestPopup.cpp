/*
 * Holds the rows of the daily quests and of the weekly rewards, and changes them on orders from
 * DailyQuestManager. Quest rows are found by key and can come and go; weekly rows are found by
 * index and are only ever added. The popup decides nothing about quests: a reroll of them all goes
 * straight to the manager, and texts and fill arrive ready to show.
 */
#include "ui/quests/DailyQuestPopup.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/quests/DailyQuestManager.h"
#include "platform/Log.h"
#include "ui/quests/DailyQuestUI.h"
#include "ui/quests/WeeklyRewardUI.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void DailyQuestPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("dailyQuestContainer", m_DailyQuestContainer);
    fields("dailyQuestUIPrefab", m_DailyQuestUIPrefab);
    fields("dailyQuestRemTimeText", m_DailyQuestRemTimeText);
    fields("allDoneContainer", m_AllDoneContainer);
    fields("rerollAllContainer", m_RerollAllContainer);
    fields("rerollAllButton", m_RerollAllButton);
    fields("weeklyRewardRemTimeText", m_WeeklyRewardRemTimeText);
    fields("weeklyRewardCountText", m_WeeklyRewardCountText);
    fields("weeklyRewardContainer", m_WeeklyRewardContainer);
    fields("weeklyRewardUIPrefab", m_WeeklyRewardUIPrefab);
    fields("weeklyRewardFill", m_WeeklyRewardFill);
    fields.Handler("OnCloseButton", this, &DailyQuestPopup::OnCloseButton);
}

void DailyQuestPopup::OnWake() {
    View::OnWake();
    // Names the button's placement and connects its success event once, when the popup wakes, so
    // the reroll runs only after the button reports success.
    m_RerollAllButton->SetRVName("RerollAllDailyQuests");
    Listen(m_RerollAllButton->onRVSuccess, this, &DailyQuestPopup::OnRerollAllDailyQuests);
}

void DailyQuestPopup::OnRerollAllDailyQuests() {
    DailyQuestManager::Instance()->OnRerollAllDailyQuests();
}

void DailyQuestPopup::RegisterDailyQuest(const std::string& questKey) {
    DailyQuestUI* row = m_DailyQuestUIPrefab.Spawn(m_DailyQuestContainer);
    row->Init(questKey);
    // The key is read back from the row, so the map and the row agree on it. The map sorts by key,
    // which says nothing about the order on screen; that is set through the row's SetSiblingIndex.
    m_DailyQuestUIDic[row->GetQuestKey()] = row;
}

void DailyQuestPopup::UnregisterDailyQuest(const std::string& questKey) {
    // extract takes the entry out of the map and hands it over in one step. For an unknown key it
    // gives an empty node and nothing happens.
    if (const auto entry = m_DailyQuestUIDic.extract(questKey)) entry.mapped()->Object().Destroy();
}

void DailyQuestPopup::ClearDailyQuests() {
    // The rows are scene objects, so emptying the map alone would leave them on screen. Weekly
    // rows are left as they are.
    for (const auto& [key, row] : m_DailyQuestUIDic) row->Object().Destroy();
    m_DailyQuestUIDic.clear();
}

DailyQuestUI* DailyQuestPopup::GetDailyQuestUI(const std::string& questKey) const {
    const auto found = m_DailyQuestUIDic.find(questKey);
    if (found != m_DailyQuestUIDic.end()) return found->second;
    Log::Error("[DailyQuestView] Can't find {} in UI", questKey);
    return nullptr;
}

// The two flags are separate, so the quests can all be done with no reroll on offer.
void DailyQuestPopup::EnableAllDoneContainer(bool isAllDone, bool offersReroll) {
    m_AllDoneContainer->SetActive(isAllDone);
    m_RerollAllContainer->SetActive(offersReroll);
}

void DailyQuestPopup::SetDailyQuestRemTimeText(std::string_view text) {
    m_DailyQuestRemTimeText->SetText(text);
}

void DailyQuestPopup::RegisterWeeklyReward(int goal) {
    WeeklyRewardUI* row = m_WeeklyRewardUIPrefab.Spawn(m_WeeklyRewardContainer);
    // The count is taken before the row is added, so the first row gets 0, the second 1. That
    // number matches its place in the vector, as GetWeeklyRewardUI expects, so this line must stay
    // above emplace_back.
    row->SetIndex(Count(m_WeeklyRewardUIs));
    row->SetCount(goal);
    m_WeeklyRewardUIs.emplace_back(row);
}

void DailyQuestPopup::SetWeeklyRewardRemTimeText(std::string_view text) {
    m_WeeklyRewardRemTimeText->SetText(text);
}

void DailyQuestPopup::SetWeeklyRewardCountText(std::string_view text) {
    m_WeeklyRewardCountText->SetText(text);
}

void DailyQuestPopup::SetWeeklyRewardProgress(float fill) {
    m_WeeklyRewardFill->SetFill(fill);
}

}  // namespace brindlemar
