/*
 * Works out the shard goals of a collectible and moves its level and shard count in the save
 * store. Nothing is cached here, so each question reads the store anew.
 */
#include "foundation/data/ShardableData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void ShardableData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("displayNameLocKey", m_DisplayNameLocKey);
    fields("icon", m_Icon);
    fields("baseShardGoal", m_BaseShardGoal);
    fields("shardGoalIncrement", m_ShardGoalIncrement);
    fields("maxShardGoal", m_MaxShardGoal);
    fields.Check("maxShardGoal", m_MaxShardGoal >= kNoMaximum, "must be -1 or more");
    fields("scriptedGoals", m_ScriptedGoals);
}

// Adds up the goals from the current level to the last but one. With five levels, at level 2 and
// goals of 10 and 15 ahead, 24 shards still leave room for more and 25 do not. At the last level
// the sum is 0, so the answer is false.
bool ShardableData::IsElligible() const {
    const int levelCount = GetMaxLevel();
    if (levelCount == kNoMaximum) return true;
    int stillNeeded = 0;
    for (int level = GetLevel(); level < levelCount - 1; ++level) {
        stillNeeded = SaturatingAdd(stillNeeded, GetShardGoal(level));
    }
    return GetShardCount() < stillNeeded;
}

void ShardableData::SetLevel(int level) const {
    SaveManager::Instance()->SetShardableLevel(m_Key, level);
}

void ShardableData::LevelUp() const {
    // Paid before the level rises, because the goal is that of the current level.
    SetShardCount(GetShardCount() - GetShardGoal());
    SetLevel(GetLevel() + 1);
}

int ShardableData::GetLevel() const {
    // A save made with other content may hold a level that this one does not have.
    const int level = SaveManager::Instance()->GetShardableLevel(m_Key);
    // With five levels, a saved 7 reads as 4.
    return GetMaxLevel() > 0 ? std::min(level, GetMaxLevel() - 1) : level;
}

bool ShardableData::IsMax() const {
    return GetMaxLevel() != kNoMaximum && GetLevel() >= GetMaxLevel() - 1;
}

int ShardableData::GetShardCount() const {
    return SaveManager::Instance()->GetShardableShardCount(m_Key);
}

void ShardableData::SetShardCount(int count) const {
    SaveManager::Instance()->SetShardableShardCount(m_Key, count);
}

int ShardableData::GetShardGoal(int level) const {
    // Scripted goals are not held to m_MaxShardGoal.
    if (!m_ScriptedGoals.empty()) return ClampedAt(m_ScriptedGoals, level);
    const int goal = SaturatingAdd(m_BaseShardGoal, SaturatingMultiply(level, m_ShardGoalIncrement));
    // A base of 10 and an increment of 5 give 25 at level 3, or 20 under a maximum of 20.
    return m_MaxShardGoal == kNoMaximum ? goal : std::clamp(goal, 0, m_MaxShardGoal);
}

std::string ShardableData::GetLocalizedDisplayName() const {
    return m_DisplayNameLocKey.empty() ? std::string() : GetTranslation(m_DisplayNameLocKey);
}

}  // namespace brindlemar
