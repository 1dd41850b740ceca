#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// A collectible that levels up by gathering shards. The asset holds the goals; the level, counted from 0, and the
/// shards are in the save store under its key, and it is for the caller to flush them.
class ShardableData : public DataAsset {
public:
    static constexpr int kNoMaximum = -1;

    void Describe(Fields& fields) override;

    /// Whether more shards could still be put to use.
    virtual bool IsElligible() const;
    virtual bool IsUnlocked() const = 0;
    virtual void Unlock() const = 0;
    virtual bool IsUpgradable() const { return GetShardCount() >= GetShardGoal(); }
    virtual void SetLevel(int level) const;
    /// Uses up the shards of the goal; any price is the caller's to charge.
    virtual void LevelUp() const;
    /// The number of levels, or `kNoMaximum`.
    virtual int GetMaxLevel() const = 0;

    int GetLevel() const;
    bool IsMax() const;
    int GetShardCount() const;
    void SetShardCount(int count) const;
    int GetShardGoal(int level) const;
    int GetShardGoal() const { return GetShardGoal(GetLevel()); }
    std::string GetLocalizedDisplayName() const;

    std::string m_Key;
    std::string m_DisplayNameLocKey;
    Sprite m_Icon;
    int m_BaseShardGoal = 0;
    int m_ShardGoalIncrement = 0;
    int m_MaxShardGoal = kNoMaximum;
    /// One goal for each level; when there are any, they replace the formula.
    std::vector<int> m_ScriptedGoals;
};

}  // namespace brindlemar
