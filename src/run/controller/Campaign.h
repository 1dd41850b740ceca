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
    void SelectLevel(int levelIndex) { m_LevelIndex = levelIndex; }
    /// Opens the next level, unless the one just won was a replay.
    void SaveWin() const;
    /// Goes to the first level of the next age, or of the next timeline after the last one, and saves that.
    void EnterNextAge();

    int TimelineIndex() const { return m_TimelineIndex; }
    int WorldIndex() const { return m_WorldIndex; }
    int LevelIndex() const { return m_LevelIndex; }
    int LastLevelIndex() const { return m_LastLevelIndex; }
    TrackedPosition Position() const { return {m_TimelineIndex, m_WorldIndex, m_LevelIndex, m_LastLevelIndex}; }
    bool IsLastAge() const { return m_WorldIndex >= WorldCountOf(m_TimelineIndex) - 1; }
    bool IsVeryFirstLevel() const { return m_TimelineIndex == 0 && m_WorldIndex == 0 && m_LevelIndex == 0; }

    const std::vector<const WorldData*>& Worlds() const { return m_Worlds; }
    const WorldData& World() const { return m_World; }
    const LevelData& Level() const { return m_World.m_Levels.at(m_LevelIndex); }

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
    WorldData m_World;
    int m_TimelineIndex = 0;
    int m_WorldIndex = 0;
    int m_LevelIndex = 0;
    int m_LastLevelIndex = 0;
};

}  // namespace brindlemar
