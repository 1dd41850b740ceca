/*
 * Keeps the day's quests in step across three places: the slot list, the save and the popup.
 * SetCandidates has to come first, since it fills the pool and fixes the number of slots that the
 * other methods loop over. Drawing, loading and rerolling all end in Start, which fills the slot,
 * adds the popup row and starts the quest.
 */
#include "meta/quests/QuestSlots.h"

#include "engine/Random.h"
#include "foundation/save/SaveManager.h"
#include "meta/quests/DailyQuest.h"
#include "ui/quests/DailyQuestPopup.h"

namespace brindlemar {
namespace {

DailyQuest* FindByKey(const std::vector<Handle<DailyQuest>>& quests, std::string_view key) {
    const auto found = std::ranges::find_if(quests, [key](DailyQuest* quest) { return quest && quest->Key() == key; });
    return found != quests.end() ? found->Get() : nullptr;
}

}  // namespace

void QuestSlots::SetCandidates(const std::vector<DailyQuest*>& candidates, int slotCount) {
    m_DailyQuests.assign(candidates.begin(), candidates.end());
    m_ActiveDailyQuests.resize(slotCount);
}

void QuestSlots::CreateDailyQuests() {
    for (DailyQuest* quest : m_DailyQuests) quest->Clear();
    EmptySlots();
    for (int slot = 0; slot < Count(m_ActiveDailyQuests); ++slot) {
        // Start fills the slot before the next pick, so each pick sees the types already drawn and
        // cannot repeat one.
        DailyQuest* quest = PickRandomDailyQuest();
        // An empty key is written for a slot without a quest, so that the key of the former set
        // does not come back on loading.
        SaveManager::Instance()->SetDailyQuest(slot, quest ? quest->Key() : "");
        if (quest) Start(slot, *quest);
    }
}

void QuestSlots::LoadDailyQuests() {
    EmptySlots();
    for (int slot = 0; slot < Count(m_ActiveDailyQuests); ++slot) {
        const std::string key = SaveManager::Instance()->GetDailyQuest(slot).value_or("");
        DailyQuest* quest = FindByKey(m_DailyQuests, key);
        // Find sees the slots filled so far in this loop. A quest saved under two slots is
        // therefore started once, and the second slot stays empty.
        if (quest && !Find(key)) Start(slot, *quest);
    }
}

void QuestSlots::Reroll(DailyQuest& quest) {
    // Picked while the old quest still holds its slot, so its type counts as taken and the
    // replacement has to be of another type. Without a replacement nothing is changed.
    DailyQuest* replacement = PickRandomDailyQuest();
    if (!replacement) return;
    // The quest must be in a slot, because its position here becomes the index for the save and
    // for Start.
    const auto place = std::ranges::find(m_ActiveDailyQuests, &quest, &Handle<DailyQuest>::Get);
    const int slot = static_cast<int>(place - m_ActiveDailyQuests.begin());
    quest.Clear();
    DailyQuestPopup::Instance()->UnregisterDailyQuest(quest.Key());
    SaveManager::Instance()->SetDailyQuest(slot, replacement->Key());
    Start(slot, *replacement);
}

std::vector<DailyQuest*> QuestSlots::Quests() const {
    std::vector<DailyQuest*> quests(m_ActiveDailyQuests.begin(), m_ActiveDailyQuests.end());
    std::erase(quests, nullptr);
    return quests;
}

DailyQuest* QuestSlots::Find(std::string_view questKey) const {
    return FindByKey(m_ActiveDailyQuests, questKey);
}

DailyQuest* QuestSlots::PickRandomDailyQuest() const {
    const std::vector<DailyQuest*> drawn = Quests();
    std::vector<DailyQuest*> candidates;
    for (DailyQuest* quest : m_DailyQuests) {
        const bool isTypeFree = std::ranges::count(drawn, quest->QuestType(), &DailyQuest::QuestType) == 0;
        if (isTypeFree && quest->IsElligible()) candidates.push_back(quest);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void QuestSlots::EmptySlots() {
    // Sets the handles to null but keeps the size, which is the slot count.
    std::ranges::fill(m_ActiveDailyQuests, nullptr);
    DailyQuestPopup::Instance()->ClearDailyQuests();
}

void QuestSlots::Start(int slot, DailyQuest& quest) {
    m_ActiveDailyQuests[slot] = &quest;
    DailyQuestPopup::Instance()->RegisterDailyQuest(quest.Key());
    quest.StartQuest();
}

}  // namespace brindlemar
