#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "run/waves/WavePlan.h"

namespace brindlemar {

class Campaign;
class ChestStop;
class CombatUnit;
class EnemySpawner;
class ResumeRecord;
class RunAnalytics;

/// Plays the waves of a level one after the other: announces each, has it spawned, pays its kills, and decides what
/// follows the last of them.
class WaveDirector : public Component {
public:
    void Describe(Fields& fields) override;

    int WaveIndex() const { return m_WaveIndex; }
    void SetWaveIndex(int index) { m_WaveIndex = index; }
    int WaveCount() const { return m_WaveCount; }
    void SetWaveCount(int count) { m_WaveCount = count; }
    bool IsBossWave() const;
    float RegenLifeOffset() const;

    void PlayWave() { Run(WaveRoutine()); }
    void AddEnemy(CombatUnit& enemy);
    /// The level is over: a late kill still pays, but ends no wave.
    void Stop();

private:
    const WaveData& Wave() const;
    bool IsLastWave() const { return m_WaveIndex >= m_WaveCount - 1; }
    std::vector<PlannedEnemy> Plan() const;

    Routine WaveRoutine();
    void ShowWave() const;
    void SpawnWave();
    void InitWaveILCRewards();
    void OnEnemyDied(CombatUnit& enemy);
    void PayKill(Vec3 position) const;
    void FinishWave();
    void PlayNextWave();

    Handle<Campaign> m_Campaign;
    Handle<EnemySpawner> m_Spawner;
    Handle<ChestStop> m_ChestStop;
    Handle<ResumeRecord> m_Resume;
    Handle<RunAnalytics> m_Analytics;
    int m_ChestWaveFrequency = 1;
    Sprite m_TripleChoiceIcon;
    Sprite m_WinIcon;
    Template<SceneObject> m_DoubleRewardOnKillFX;

    int m_WaveIndex = 0;
    int m_WaveCount = 0;
    int m_EnemyWaveCount = 0;
    int m_EnemyWaveKillCount = 0;
    /// What the first, second and so on kill of the wave pays.
    std::vector<int> m_ILCRewards;
    bool m_IsStopped = false;
};

}  // namespace brindlemar
