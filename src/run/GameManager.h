#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/SingletonMB.h"
#include "run/GamePhase.h"

namespace brindlemar {

class Campaign;
class ChestStop;
class CombatUnit;
class CombatUnit_Character;
class EnemySpawner;
class GamePause;
class GameStats;
class LevelData;
class LevelDisplay;
class LevelEnding;
class PieceShop;
class ResumeRecord;
class ReviveOffer;
class RunHero;
class RunAnalytics;
class WaveDirector;
class WorldData;
struct LaneSpawn;
enum class ModifierType;

/// The run controller. It starts the scene up, knows where the player stands in the progression, and is the front
/// through which the rest of the game reaches the run in progress. Every run begins in a freshly loaded scene.
class GameManager : public SingletonMB<GameManager> {
public:
    enum class PauseReason { GENERAL, TUTO, REVIVE };

    /// As the scene starts: once the saved position is known, and again when the menu has been filled.
    Event<> onLevelLoaded;
    Event<> onInitDone;
    /// The hero stands ready and the first wave is about to start.
    Event<> onLevelLaunched;
    /// The new timeline and world, and the furthest level reached in the world that was left.
    Event<int, int, int> onEvolve;
    Event<int> onWaveStarted;
    Event<int> onWaveFinished;
    /// The level's index and whether it was won.
    Event<int, bool> onLevelFinished;

    void Describe(Fields& fields) override;

    /// Ignores every name that is not one of the game-level stats.
    void SendStatModifier(std::string_view stat, float value, ModifierType type);
    float GetStat(std::string_view stat) const;
    bool HasStat(std::string_view stat) const;

    int GetTimelineIndex() const;
    int GetWorldIndex() const;
    /// The current world, balanced for the timeline.
    const WorldData& GetWorld() const;
    /// As authored; the index is clamped.
    const WorldData& GetWorld(int index) const;
    const std::vector<const WorldData*>& GetWorlds() const;
    int GetLevelIndex() const;
    const LevelData& GetLevel() const;
    int GetLastLevelIndex() const;
    int GetTimelineMaxWorldCount(int timeline) const;
    int GetTimelineMaxWorldCount() const;
    int GetMaxWorldCount() const;
    bool IsLastAge() const;
    int ComputeWaveCount(int timeline, int world, int levelIndex, const LevelData& level) const;

    /// Leaves the age for the next one, or for the next timeline. The caller has charged the price.
    void Evolve(int ageHCReward, int timelineHCReward);
    void OnPrevLevelButton();
    void OnNextLevelButton();
    void RefreshUILevel();
    void LoadEnviro();

    /// Null outside a run.
    CombatUnit_Character* GetCharacter() const;
    /// The last known value once the hero is gone.
    float GetCharacterXPos();
    int GetWaveIndex() const;
    int GetWaveCount() const;
    bool IsBossWave() const;
    /// For a unit that appears during a wave, which then lasts until this one is dead too.
    void AddEnemyToWave(CombatUnit& enemy);
    const LaneSpawn& GetEnemyLaneSpawn() const;
    float GetRegenLifeOffset() const;
    void OnChestButton();

    int GetBaseILCPrice() const;
    int GetILCPrice() const;
    void OnBuyButton();
    void RefreshProgressionButtons();

    float GetExternalSpellParameter(std::string_view spellKey, std::string_view parameterKey, float value) const;
    void PlaySpell(std::string_view spellKey, const std::vector<float>& parameters);

    void PauseGame(PauseReason reason);
    void ResumeGame(PauseReason reason);
    void SetGameSpeed(float speed);
    void OnPauseButton();
    void OnResumeButton();
    void OnReturnYesButton();

    float GetReviveInvulDuration() const;
    void OnReviveNoThanksButton();

    int GetSCReward(bool success) const;
    int GetEvolveTokenReward(bool success) const;
    void OnEndLevelContinueButton();
    void OnEndContinueButton();

    /// Continues the interrupted run that was recorded.
    void ResumeGame();
    void CancelResumeGame();

    /// "RRGGBB", for colour tags.
    std::string GetBonusColorStr() const { return m_BonusColor.Hex(); }
    std::string GetDeniedColorStr() const { return m_DeniedColor.Hex(); }
    /// A price as it is written on a button: in the denied colour when the player cannot pay it.
    std::string PriceText(std::string_view price, bool isAffordable) const;
    Color GetPassiveColor() const { return m_PassiveColor; }

private:
    void OnWake() override;
    void OnStart() override;
    void EnterFirstPhase();
    void OnGamePhaseChanged(GamePhase previous, GamePhase phase);
    void LaunchRun();

    Handle<Campaign> m_Campaign;
    Handle<GameStats> m_Stats;
    Handle<LevelDisplay> m_Display;
    Handle<RunHero> m_Hero;
    Handle<WaveDirector> m_Waves;
    Handle<EnemySpawner> m_Spawner;
    Handle<ChestStop> m_ChestStop;
    Handle<PieceShop> m_Shop;
    Handle<GamePause> m_Pause;
    Handle<ReviveOffer> m_Revive;
    Handle<LevelEnding> m_Ending;
    Handle<ResumeRecord> m_Resume;
    Handle<RunAnalytics> m_Analytics;
    Color m_BonusColor;
    Color m_PassiveColor;
    Color m_DeniedColor;
};

}  // namespace brindlemar
