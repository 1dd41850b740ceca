#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class DailyQuest;

/// The day's quests by slot: it draws them, saves and loads them, and gives each its row in the popup.
class QuestSlots {
public:
    void SetCandidates(const std::vector<DailyQuest*>& candidates, int slotCount);

    /// Clears every candidate and draws a new set, which is shorter when too few are eligible.
    void CreateDailyQuests();
    void LoadDailyQuests();
    /// Swaps one of the day's quests for one of a type that the day does not have, if there is any.
    void Reroll(DailyQuest& quest);

    /// In slot order, without the empty slots.
    std::vector<DailyQuest*> Quests() const;
    /// Null unless it is one of the day's quests.
    DailyQuest* Find(std::string_view questKey) const;

private:
    DailyQuest* PickRandomDailyQuest() const;
    void EmptySlots();
    void Start(int slot, DailyQuest& quest);

    std::vector<Handle<DailyQuest>> m_DailyQuests;
    std::vector<Handle<DailyQuest>> m_ActiveDailyQuests;
};

}  // namespace brindlemar
