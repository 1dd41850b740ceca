#pragma once

#include "meta/quests/DailyQuest.h"

namespace brindlemar {

/// Finish levels, or win them.
class DailyQuest_FinishLevels : public DailyQuest {
public:
    DailyQuest_FinishLevels() : DailyQuest({"levelGoal", "LevelCount", "{LevelGoal}"}) {}
    void Describe(Fields& fields) override;

private:
    Subscription Watch() override;

    bool m_NeedWin = false;
};

/// Clear waves.
class DailyQuest_WinWaves : public DailyQuest {
public:
    DailyQuest_WinWaves() : DailyQuest({"waveGoal", "WaveCount", "{WaveGoal}"}) {}

private:
    Subscription Watch() override;
};

/// Defeat enemies.
class DailyQuest_KillEnemies : public DailyQuest {
public:
    DailyQuest_KillEnemies() : DailyQuest({"goal", "EnemyAmount", "{Goal}"}) {}

private:
    Subscription Watch() override;
};

/// Merge any pieces.
class DailyQuest_MergeBlocks : public DailyQuest {
public:
    DailyQuest_MergeBlocks() : DailyQuest({"mergeGoal", "MergeCount", "{MergeGoal}"}) {}

private:
    Subscription Watch() override;
};

/// Make a certain piece by merging.
class DailyQuest_GetBlocks : public DailyQuest {
public:
    DailyQuest_GetBlocks() : DailyQuest({"blockGoal", "BlockCount", "{BlockGoal}"}) {}
    void Describe(Fields& fields) override;
    bool IsElligible() const override;

private:
    Subscription Watch() override;
    std::string GetDesc() const override;

    std::string m_BlockKey;
    /// Shown as it stands, in every language.
    std::string m_BlockName;
};

/// Open blockers on the board.
class DailyQuest_UnlockBlockers : public DailyQuest {
public:
    DailyQuest_UnlockBlockers() : DailyQuest({"blockerGoal", "BlockerCount", "{BlockerGoal}"}) {}
    bool IsElligible() const override;

private:
    Subscription Watch() override;
};

}  // namespace brindlemar
