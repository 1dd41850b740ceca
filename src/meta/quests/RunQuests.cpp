/*
 * Defines the daily quests that are advanced by what happens in a run. Each Watch subscribes to
 * one event of a manager and returns the subscription; the event then adds to the progress kept by
 * the base class, in some quests after a filter. Some quests also refuse to be drawn when the
 * current state would not let them be finished.
 */
#include "meta/quests/RunQuests.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"
#include "engine/text/Strings.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void DailyQuest_FinishLevels::Describe(Fields& fields) {
    DailyQuest::Describe(fields);
    fields("needWin", m_NeedWin);
}

Subscription DailyQuest_FinishLevels::Watch() {
    return GameManager::Instance()->onLevelFinished.Subscribe([this](int, bool isWon) {
        // Without m_NeedWin a lost level counts too.
        if (isWon || !m_NeedWin) CountOne();
    });
}

Subscription DailyQuest_WinWaves::Watch() {
    return CountEvery(GameManager::Instance()->onWaveFinished);
}

Subscription DailyQuest_KillEnemies::Watch() {
    return CombatManager::Instance()->onUnitKilled.Subscribe([this](const CombatUnit& unit) {
        // The event also reports units of other teams, which must not count.
        if (unit.GetTeamId() == kEnemyTeam) CountOne();
    });
}

Subscription DailyQuest_MergeBlocks::Watch() {
    return CountEvery(GridManager::Instance()->onObjectMerged);
}

void DailyQuest_GetBlocks::Describe(Fields& fields) {
    DailyQuest::Describe(fields);
    fields.Required("blockKey", m_BlockKey);
    fields.Required("blockName", m_BlockName);
}

bool DailyQuest_GetBlocks::IsElligible() const {
    // Under the new rules a merge raises the level of a piece and never makes another one.
    return !UsesNewGridRules();
}

Subscription DailyQuest_GetBlocks::Watch() {
    return GridManager::Instance()->onObjectMerged.Subscribe([this](auto, auto, const GridGPObject* result) {
        // The merge is judged by the key of the piece it produced. The name plays no part here and
        // only fills the description.
        if (result->GetData()->m_Key == m_BlockKey) CountOne();
    });
}

std::string DailyQuest_GetBlocks::GetDesc() const {
    return ReplaceAll(DailyQuest::GetDesc(), "{BlockName}", m_BlockName);
}

bool DailyQuest_UnlockBlockers::IsElligible() const {
    // With a goal of 5, at least 5 blockers must remain, or the quest could not be completed.
    return GridManager::Instance()->GetRemBlockerCount() >= Goal();
}

Subscription DailyQuest_UnlockBlockers::Watch() {
    return CountEvery(GridManager::Instance()->onBlockerUnlocked);
}

}  // namespace brindlemar
