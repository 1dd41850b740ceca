/*
 * Carries a quest from its saved count to its claimed reward. StartQuest restores the state and
 * subscribes through Watch, whose handler calls CountOne until the goal is reached. SetClaimable
 * then ends the counting, and ClaimReward marks the quest as claimed and has DailyQuestManager
 * pay. Each change is also reported to the manager, which updates the quest's row.
 */
#include "meta/quests/DailyQuest.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/text/Strings.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "meta/quests/DailyQuestManager.h"

namespace brindlemar {
namespace {

constexpr std::string_view c_ValidatedKey = "Validated";

}  // namespace

void DailyQuest::Describe(Fields& fields) {
    fields.Required("questKey", m_QuestKey);
    fields.Required("questType", m_QuestType);
    m_Reward.Describe(fields);
    fields.Required("questIcon", m_QuestIcon);
    fields.Required("questTitleLocKey", m_QuestTitleLocKey);
    fields.Required("questDescLocKey", m_QuestDescLocKey);
    fields.Required(m_Names.goalField, m_Goal);
    // RefreshProgress divides by the goal, so zero must not get through.
    fields.Check(m_Names.goalField, m_Goal > 0, "must be above zero");
}

void DailyQuest::StartQuest() {
    SaveManager& save = *SaveManager::Instance();
    m_IsValidated = save.GetDailyQuestInt(m_QuestKey, c_ValidatedKey) == 1;
    if (!save.HasDailyQuestValue(m_QuestKey, m_Names.counter)) save.SetDailyQuestInt(m_QuestKey, m_Names.counter, 0);
    m_Count = save.GetDailyQuestInt(m_QuestKey, m_Names.counter);

    DailyQuestManager& manager = *DailyQuestManager::Instance();
    manager.RefreshDailyQuestIcon(m_QuestKey, m_QuestIcon);
    manager.RefreshDailyQuestTitle(m_QuestKey, GetTranslation(m_QuestTitleLocKey));
    manager.SetDailyQuestValidated(m_QuestKey, m_IsValidated);
    RefreshDesc();
    RefreshProgress();
    manager.SetDailyQuestReward(m_QuestKey, m_Reward);
    // A claimed quest shows its row but neither becomes claimable nor counts again.
    if (m_IsValidated) return;

    // The saved count may already meet the goal, as when the player left without claiming. Such a
    // quest is claimable at once and is not watched.
    m_IsClaimable = m_Count >= m_Goal;
    RefreshClaimable();
    if (!m_IsClaimable) m_Watch = Watch();
}

void DailyQuest::CountOne() {
    ++m_Count;
    RefreshProgress();
    // Stored on each event, so progress carries over between runs. With a goal of 3, the third
    // event stores 3 and then makes the quest claimable.
    SaveManager::Instance()->SetDailyQuestInt(m_QuestKey, m_Names.counter, m_Count);
    if (m_Count >= m_Goal) SetClaimable();
}

void DailyQuest::ClaimReward() {
    // Both flags and the saved mark are set before the manager is called, because it reads the
    // flags for the row order and the badge and forces a save while paying.
    m_IsClaimable = false;
    m_IsValidated = true;
    SaveManager::Instance()->SetDailyQuestInt(m_QuestKey, c_ValidatedKey, 1);
    DailyQuestManager::Instance()->ClaimDailyQuestReward(m_QuestKey, m_Reward);
    DailyQuestManager::Instance()->SetDailyQuestValidated(m_QuestKey, true);
}

void DailyQuest::Clear() {
    StopQuest();
    // The validated flag is left as it is, since StartQuest reads it again from the save.
    m_IsClaimable = false;
    SaveManager::Instance()->RemoveDailyQuestValue(m_QuestKey, c_ValidatedKey);
    SaveManager::Instance()->RemoveDailyQuestValue(m_QuestKey, m_Names.counter);
}

std::string DailyQuest::GetDesc() const {
    return ReplaceAll(GetTranslation(m_QuestDescLocKey), m_Names.goalPlaceholder, std::to_string(m_Goal));
}

void DailyQuest::SetClaimable() {
    StopQuest();
    m_IsClaimable = true;
    RefreshClaimable();
}

void DailyQuest::RefreshClaimable() const {
    DailyQuestManager::Instance()->SetDailyQuestClaimable(m_QuestKey, m_IsClaimable);
}

void DailyQuest::RefreshDesc() const {
    DailyQuestManager::Instance()->RefreshDailyQuestDesc(m_QuestKey, GetDesc());
}

void DailyQuest::RefreshProgress() const {
    // The casts avoid integer division: 2 of 5 gives 0.4 and the text "2/5".
    const float fill = static_cast<float>(m_Count) / static_cast<float>(m_Goal);
    DailyQuestManager::Instance()->RefreshDailyQuestProgress(m_QuestKey, fill, fmt::format("{}/{}", m_Count, m_Goal));
}

}  // namespace brindlemar
