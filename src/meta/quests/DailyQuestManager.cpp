/*
 * Decides when quests are drawn, loaded, rerolled and paid, and mirrors their state in the popup
 * and the menu badge. Once the game is initialised and the feature is open, Play gathers the
 * candidates and either draws a new set or loads the saved one. Button handlers find a quest by
 * key and act on it, and the quest reports back through the Refresh and Set methods. QuestSlots
 * holds the day's quests, WeeklyTrack the weekly rewards, and the save store the dates, the reroll
 * mark and the count of claimed quests.
 */
#include "meta/quests/DailyQuestManager.h"

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/quests/DailyQuest.h"
#include "run/GameManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/quests/DailyQuestPopup.h"
#include "ui/quests/DailyQuestUI.h"

namespace brindlemar {
namespace {

// Callers test the result for null, so a report from a quest without a row is dropped.
DailyQuestUI* RowOf(const std::string& questKey) {
    return DailyQuestPopup::Instance()->GetDailyQuestUI(questKey);
}

/// Claimable quests come first and claimed ones last.
int RowRank(const DailyQuest* quest) {
    if (quest->IsClaimable()) return 0;
    return quest->IsValidated() ? 2 : 1;
}

}  // namespace

void DailyQuestManager::Describe(Fields& fields) {
    fields.Required("featureUnlock", m_FeatureUnlock);
    fields("dailyQuestCount", m_DailyQuestCount);
    fields.Check("dailyQuestCount", m_DailyQuestCount > 0, "must be above zero");
    fields.Required("rerollInDescLocKey", m_RerollInDescLocKey);
    fields.Required("endOfTheDayDescLocKey", m_EndOfTheDayDescLocKey);
    m_WeeklyTrack.Describe(fields);
}

void DailyQuestManager::OnWake() {
    using namespace RemoteClasses;
    InitRecords<CharacterSkills, WeaponShardable>();
    Listen(GameManager::Instance()->onInitDone, this, &DailyQuestManager::OnInitDone);
}

void DailyQuestManager::OnInitDone() {
    // Read before UnlockIfReached, which may open the feature, so that the popup is registered
    // only when the unlock happens in this call.
    const bool wasUnlocked = m_FeatureUnlock.IsUnlocked();
    // With the system disabled in the config, the unlock is not even tried.
    m_IsPlaying = RemoteClasses::CharacterSkills::GetConfig().enableSystem && m_FeatureUnlock.UnlockIfReached();
    PreparationView::Instance()->EnableDailyQuestButton(m_IsPlaying);
    if (!m_IsPlaying) return;
    if (!wasUnlocked) {
        PopupManager::Instance()->RegisterPopup<DailyQuestPopup>(PopupType::DAILY_QUESTS_POPUP, PopupWait::No);
    }
    Play();
}

void DailyQuestManager::Play() {
    std::vector<DailyQuest*> candidates = Object().GetAllBelow<DailyQuest>();
    // Quests whose object is switched off in the scene cannot be drawn.
    std::erase_if(candidates, [](const DailyQuest* quest) { return !quest->Object().IsActiveInHierarchy(); });
    m_Slots.SetCandidates(candidates, m_DailyQuestCount);
    m_WeeklyTrack.LoadWeeklyRewards();
    // A new day has already created and shown its quests inside the check, so the saved ones are
    // loaded only on the same day.
    if (!CheckDailyQuestReroll()) {
        m_Slots.LoadDailyQuests();
        RefreshDailyQuestUI();
    }
    m_WeeklyTrack.CheckWeeklyRewardReroll();
    RefreshWeeklyRewards();
    // Listening starts last, so that a focus change finds the candidates and the weekly rewards in
    // place.
    Listen(Engine::Current().onFocusChanged, this, &DailyQuestManager::OnFocusChanged);
}

void DailyQuestManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    // The result is not needed here: on the same day the quests are already loaded.
    CheckDailyQuestReroll();
    m_WeeklyTrack.CheckWeeklyRewardReroll();
    RefreshWeeklyRewards();
}

void DailyQuestManager::OnFrame() {
    if (!m_IsPlaying) return;
    m_WeeklyTrack.RefreshTimer();
    // The countdown text is rebuilt only when Tick reports true, not on every frame.
    if (!m_DailyQuestDateTime.Tick()) return;
    const std::string text = m_DailyQuestDateTime.CountdownText(m_RerollInDescLocKey, m_EndOfTheDayDescLocKey);
    DailyQuestPopup::Instance()->SetDailyQuestRemTimeText(text);
}

bool DailyQuestManager::CheckDailyQuestReroll() {
    SaveManager& save = *SaveManager::Instance();
    const bool isNewDay = m_DailyQuestDateTime.Check(save.GetDailyQuestDateTime(), kUnreadableQuestDate);
    // The date is written back after every check, also when the day has not changed.
    save.SetDailyQuestDateTime(m_DailyQuestDateTime.Text());
    if (isNewDay) {
        // Cleared before the quests are created, because CreateDailyQuests reads the mark for the
        // reroll offer and then forces the save that stores it.
        save.SetDailyQuestRerollDone(false);
        CreateDailyQuests();
    }
    return isNewDay;
}

void DailyQuestManager::CreateDailyQuests() {
    m_Slots.CreateDailyQuests();
    RefreshDailyQuestUI();
    SaveManager::Instance()->ForceSave();
}

void DailyQuestManager::OnDailyQuestButton() {
    RefreshDailyQuestUI();
    DailyQuestPopup::Instance()->Show();
}

void DailyQuestManager::OnClaimDailyQuestButton(const std::string& questKey) {
    DailyQuest* quest = m_Slots.Find(questKey);
    if (!quest) return;
    // The quest calls back into ClaimDailyQuestReward and SetDailyQuestValidated before this
    // returns, so listeners of the event find the reward given and the claim saved.
    quest->ClaimReward();
    RefreshNotif();
    onDailyQuestClaimed.Raise(questKey);
}

void DailyQuestManager::OnRerollDailyQuestButton(const std::string& questKey) {
    DailyQuest* quest = m_Slots.Find(questKey);
    if (!quest) return;
    m_Slots.Reroll(*quest);
    RefreshDailyQuestUI();
}

void DailyQuestManager::OnRerollAllDailyQuests() {
    // Set before the draw, so the forced save includes it and the reroll is not offered again
    // until a new day clears the mark.
    SaveManager::Instance()->SetDailyQuestRerollDone(true);
    CreateDailyQuests();
}

void DailyQuestManager::ClaimWeeklyReward(int index) {
    m_WeeklyTrack.ClaimWeeklyReward(index);
    RefreshWeeklyRewards();
}

void DailyQuestManager::RefreshDailyQuestIcon(const std::string& questKey, Sprite icon) {
    if (DailyQuestUI* row = RowOf(questKey)) row->SetIcon(icon);
}

void DailyQuestManager::RefreshDailyQuestTitle(const std::string& questKey, std::string_view text) {
    if (DailyQuestUI* row = RowOf(questKey)) row->SetTitle(text);
}

void DailyQuestManager::RefreshDailyQuestDesc(const std::string& questKey, std::string_view text) {
    if (DailyQuestUI* row = RowOf(questKey)) row->SetDesc(text);
}

void DailyQuestManager::RefreshDailyQuestProgress(const std::string& questKey, float fill, std::string_view text) {
    if (DailyQuestUI* row = RowOf(questKey)) row->SetProgress(fill, text);
}

void DailyQuestManager::SetDailyQuestReward(const std::string& questKey, const QuestReward& reward) {
    if (DailyQuestUI* row = RowOf(questKey)) row->SetReward(reward.Icon(), std::to_string(reward.m_RewardAmount));
}

// Raises onDailyQuestValidated only for a claimable quest that has a row. StartQuest also comes
// through here, so a quest loaded with its goal already met raises the event again, and listeners
// must accept repeats.
void DailyQuestManager::SetDailyQuestClaimable(const std::string& questKey, bool isClaimable) {
    DailyQuestUI* row = RowOf(questKey);
    if (!row) return;
    row->SetClaimable(isClaimable);
    if (!isClaimable) return;
    RefreshDailyQuestUI();
    onDailyQuestValidated.Raise(questKey);
}

void DailyQuestManager::SetDailyQuestValidated(const std::string& questKey, bool isValidated) {
    DailyQuestUI* row = RowOf(questKey);
    if (!row) return;
    row->SetValidated(isValidated);
    RefreshDailyQuestUI();
}

void DailyQuestManager::ClaimDailyQuestReward(const std::string& questKey, const QuestReward& reward) {
    const DailyQuestUI* row = RowOf(questKey);
    // The reward flies from the row's claim position, or from the centre when the quest has no
    // row.
    const RewardFlight flight = row ? RewardFlight::FromScreen(row->ClaimPosition()) : RewardFlight::FromCenter();
    GiveQuestReward(reward, flight, TrackingCurrencyPlacement::DailyQuestReward);

    SaveManager& save = *SaveManager::Instance();
    // The addition saturates, so a count at its upper limit stays there instead of wrapping. It is
    // stored before the weekly rewards are refreshed.
    save.SetDailyQuestCount(SaturatingAdd(save.GetDailyQuestCount(), 1));
    save.ForceSave();
    RefreshWeeklyRewards();
}

void DailyQuestManager::RefreshDailyQuestUI() const {
    std::vector<DailyQuest*> quests = m_Slots.Quests();
    // An empty list also counts as all done. The reroll of the whole set is offered only then, and
    // only while the day's reroll is unused.
    const bool isAllDone = std::ranges::all_of(quests, &DailyQuest::IsValidated);
    const bool offersReroll = isAllDone && !SaveManager::Instance()->IsDailyQuestRerollDone();
    DailyQuestPopup::Instance()->EnableAllDoneContainer(isAllDone, offersReroll);

    // The sort is stable, so quests of equal rank keep their slot order: ranks 1, 2, 0, 1 put the
    // third quest first, then the first, the fourth and the second. It works on a local list and
    // leaves the slots alone.
    std::ranges::stable_sort(quests, {}, RowRank);
    for (int place = 0; place < Count(quests); ++place) {
        DailyQuestUI* row = RowOf(quests[place]->Key());
        if (!row) continue;
        // Once everything is claimed the rows are hidden and the all-done container takes their
        // place.
        row->Object().SetActive(!isAllDone);
        row->SetSiblingIndex(place);
    }
    if (!isAllDone) RefreshNotif();
}

void DailyQuestManager::RefreshWeeklyRewards() const {
    m_WeeklyTrack.RefreshWeeklyRewards();
    RefreshNotif();
}

void DailyQuestManager::RefreshNotif() const {
    // The badge is lit by a claimable weekly step or by any claimable quest, and goes out when
    // neither is left.
    PreparationView::Instance()->EnableDailyQuestNotif(m_WeeklyTrack.HasClaimableStep() ||
                                                       std::ranges::any_of(m_Slots.Quests(), &DailyQuest::IsClaimable));
}

}  // namespace brindlemar
