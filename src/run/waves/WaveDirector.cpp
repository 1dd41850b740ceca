/*
 * Drives a level's waves as a loop: WaveRoutine restores or saves the run, announces the wave and
 * spawns it, and OnEnemyDied counts kills until FinishWave moves on. From there the level
 * succeeds, a chest stop begins, or PlayNextWave starts the routine again. The wave index, the
 * enemy count and the kill count are shared by these steps, so the order in which they change
 * matters. Stop ends the routines and keeps later deaths from finishing a wave.
 */
#include "run/waves/WaveDirector.h"

#include "battle/units/CombatUnit.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/stats/GameSystem.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/controller/Campaign.h"
#include "run/controller/ResumeRecord.h"
#include "run/controller/RunAnalytics.h"
#include "run/prediction/PredictiveManager.h"
#include "run/waves/ChestStop.h"
#include "run/waves/EnemySpawner.h"
#include "run/waves/WaveRewards.h"
#include "ui/run/ProgressionView.h"

namespace brindlemar {

void WaveDirector::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("spawner", m_Spawner);
    fields("chestStop", m_ChestStop);
    fields("resume", m_Resume);
    fields("analytics", m_Analytics);
    fields("chestWaveFrequency", m_ChestWaveFrequency);
    // The frequency is the divisor in IsChestWave, so zero can't be let through.
    fields.Check("chestWaveFrequency", m_ChestWaveFrequency >= 1, "must be 1 or more");
    fields("tripleChoiceIcon", m_TripleChoiceIcon);
    fields("winIcon", m_WinIcon);
    fields.Optional("doubleRewardOnKillFX", m_DoubleRewardOnKillFX);
}

// Only the last wave can be the boss's: with five waves that is index 4. The very first level has
// none, even with the system enabled.
bool WaveDirector::IsBossWave() const {
    return RemoteClasses::BossFights::GetConfig().enableSystem && !m_Campaign->IsVeryFirstLevel() &&
           m_WaveIndex + 1 == m_WaveCount;
}

// A normal wave plans its enemies again to read the damage of one of its highest kind. A boss has
// no such plan, so its power over the base duration is scaled by the configured factor.
float WaveDirector::RegenLifeOffset() const {
    if (!IsBossWave()) return HeaviestKindDamage(Plan());
    return GameSystem::GetWaveDuration(0) * Wave().m_Power * RemoteClasses::BossFights::GetConfig().regenLifeFactor;
}

// Raising the count keeps the wave open until this enemy dies too. The rewards are not split
// again, so the kills beyond the original count have no base reward.
void WaveDirector::AddEnemy(CombatUnit& enemy) {
    Listen(enemy.onDie, this, &WaveDirector::OnEnemyDied);
    ++m_EnemyWaveCount;
}

void WaveDirector::Stop() {
    m_IsStopped = true;
    StopRoutines();
}

const WaveData& WaveDirector::Wave() const {
    return m_Campaign->Level().m_Waves.at(m_WaveIndex);
}

std::vector<PlannedEnemy> WaveDirector::Plan() const {
    return PlanWave(Wave(), GameSystem::GetWaveDuration(Wave().m_Distance), RemoteClasses::EnemyBalancing::GetConfig());
}

Routine WaveDirector::WaveRoutine() {
    // A resumed run is restored before the wave is announced and is not saved again here. Wave 0
    // is not saved either.
    if (m_Resume->IsResume()) {
        co_await m_Resume->Restore();
    } else if (m_WaveIndex > 0) {
        m_Resume->SaveGame();
    }
    GameManager::Instance()->onWaveStarted.Raise(m_WaveIndex);
    m_Analytics->StartWave(m_WaveIndex, m_WaveCount);
    ShowWave();
    PredictiveManager::Instance()->SelectWave(Wave());
    m_EnemyWaveKillCount = 0;
    co_await GameSeconds(Wave().m_StartDelay);
    SpawnWave();
}

void WaveDirector::ShowWave() const {
    ProgressionView& view = *ProgressionView::Instance();
    view.SetWaveText(IsBossWave() ? GetTranslation("l_boss")
                                  : Labelled("l_wave", fmt::format("{}/{}", m_WaveIndex + 1, m_WaveCount)));
    view.EnableRewardIcon(IsLastWave() || IsChestWave(m_WaveIndex, m_ChestWaveFrequency));
    view.SetRewardIcon(IsLastWave() ? m_WinIcon : m_TripleChoiceIcon);
    view.SetProgressFill(0);
}

void WaveDirector::SpawnWave() {
    const auto onDie = [this](CombatUnit& enemy) { OnEnemyDied(enemy); };
    if (IsBossWave()) {
        const float duration = GameSystem::GetWaveDuration(0);
        m_EnemyWaveCount = 1;
        // The split divides by m_EnemyWaveCount, so the count is set first, here and in the branch
        // below.
        InitWaveILCRewards();
        m_Spawner->GenerateEnemy(*m_Campaign->Level().m_BossData, duration * Wave().m_Tankiness,
                                 duration * Wave().m_Power, 0, onDie);
    } else {
        const std::vector<PlannedEnemy> enemies = Plan();
        m_EnemyWaveCount = Count(enemies);
        InitWaveILCRewards();
        m_Spawner->GenerateWave(enemies, Wave().m_Distance, onDie);
    }
}

void WaveDirector::InitWaveILCRewards() {
    const LevelData& level = m_Campaign->Level();
    // With a base of 10 and an offset of 5, wave index 2 earns 10 + 5 * 2 = 20, and a bonus of 3
    // makes 23. The saturating calls keep large values from overflowing.
    const int earned = SaturatingAdd(level.m_ILCRewardBase, SaturatingMultiply(level.m_ILCRewardOffset, m_WaveIndex));
    const int bonus = RoundToInt(GameManager::Instance()->GetStat("ILCByWave"));
    m_ILCRewards = SplitWaveReward(SaturatingAdd(earned, bonus), m_EnemyWaveCount);
}

void WaveDirector::OnEnemyDied(CombatUnit& enemy) {
    // Paid before the count goes up, because PayKill uses the count as the index of this kill's
    // reward.
    PayKill(enemy.Object().Position());
    ++m_EnemyWaveKillCount;
    ProgressionView::Instance()->SetProgressFill(static_cast<float>(m_EnemyWaveKillCount) / m_EnemyWaveCount);
    // Equality, not "at least", so one particular kill finishes the wave.
    if (m_EnemyWaveKillCount == m_EnemyWaveCount && !m_IsStopped) FinishWave();
}

void WaveDirector::PayKill(Vec3 position) const {
    const GameManager& game = *GameManager::Instance();
    // Enemies added during the wave can take the kill count past the end of the list, which then
    // pays 0.
    int reward = HasIndex(m_ILCRewards, m_EnemyWaveKillCount) ? m_ILCRewards[m_EnemyWaveKillCount] : 0;
    if (game.HasStat("DoubleRewardOnKillProba") && Random::Chance(game.GetStat("DoubleRewardOnKillProba"))) {
        reward = SaturatingMultiply(reward, 2);
        if (m_DoubleRewardOnKillFX) m_DoubleRewardOnKillFX.SpawnAt(position);
    }
    if (reward <= 0) return;
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, reward, RewardFlight::FromWorld(position),
                                              TrackingCurrencyPlacement::Enemy_Killed);
}

void WaveDirector::FinishWave() {
    BottomGP::Instance()->ClearTreadmillSenders();
    GameManager::Instance()->onWaveFinished.Raise(m_WaveIndex);
    // The last wave goes to success without a chest, even when its index would be a chest wave.
    // Listeners have already been told that the wave finished.
    if (IsLastWave()) {
        FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
        return;
    }
    m_Analytics->FinishWave(m_WaveIndex, TrackingGameEndReason::END_WAVE);
    if (IsChestWave(m_WaveIndex, m_ChestWaveFrequency)) {
        m_ChestStop->Begin([this] { PlayNextWave(); });
    } else {
        PlayNextWave();
    }
}

void WaveDirector::PlayNextWave() {
    ++m_WaveIndex;
    PlayWave();
}

}  // namespace brindlemar
