#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/worlds/WorldData.h"
#include "run/controller/RunAnalytics.h"

namespace brindlemar {

/// Where the player stands: a timeline, one of its worlds, and the level of that world that is shown or played.
class Campaign : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    /// Goes to the furthest level reached. A saved index that is out of range is reported and mended.
    void LoadSavedPosition();
    void SelectLevel(int levelIndex) { m_CurrentLevelIndex = levelIndex; }
    /// Opens the next level, unless the one just won was a replay.
    void SaveWin() const;
    /// Goes to the first level of the next age, or of the next timeline after the last one, and saves that.
    void EnterNextAge();

    int TimelineIndex() const { return m_CurrentTimelineIndex; }
    int WorldIndex() const { return m_CurrentWorldIndex; }
    int LevelIndex() const { return m_CurrentLevelIndex; }
    int LastLevelIndex() const { return m_LastLevelIndex; }
    TrackedPosition Position() const {
        return {m_CurrentTimelineIndex, m_CurrentWorldIndex, m_CurrentLevelIndex, m_LastLevelIndex};
    }
    bool IsLastAge() const { return m_CurrentWorldIndex >= WorldCountOf(m_CurrentTimelineIndex) - 1; }
    bool IsVeryFirstLevel() const {
        return m_CurrentTimelineIndex == 0 && m_CurrentWorldIndex == 0 && m_CurrentLevelIndex == 0;
    }

    const std::vector<const WorldData*>& Worlds() const { return m_Worlds; }
    const WorldData& World() const { return m_CurrentWorld; }
    const LevelData& Level() const { return m_CurrentWorld.m_Levels.at(m_CurrentLevelIndex); }

    /// Both counts include the current world and none that does not exist, whatever the remote configuration says.
    int WorldCountOf(int timeline) const;
    int MaxWorldCount() const;

    /// The first levels of the game are played with fewer waves than authored.
    int ComputeWaveCount(int timeline, int world, int levelIndex, const LevelData& level) const;
    /// For a level of the current world.
    int WaveCountOf(int levelIndex) const;

private:
    std::vector<int> m_EarlyWaveCounts;

    std::vector<const WorldData*> m_Worlds;
    /// The balanced copy.
    WorldData m_CurrentWorld;
    int m_CurrentTimelineIndex = 0;
    int m_CurrentWorldIndex = 0;
    int m_CurrentLevelIndex = 0;
    int m_LastLevelIndex = 0;
};

}  // namespace brindlemar
