/*
 * Measures how long the game has gone without getting anywhere. IdleSeconds compares the phase,
 * wave and enemy count with those of its last call, and each side's total life with the lowest
 * seen since they changed. It has to be called regularly, because it notices a change only when it
 * looks.
 */
#include "playtest/bot/Progress.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "engine/Time.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

std::vector<CombatUnit*> Units(int team) {
    return CurrentPhase() == GamePhase::GAME ? CombatManager::Instance()->GetUnits(team) : std::vector<CombatUnit*>{};
}

float TotalLife(int team) {
    float life = 0;
    for (const CombatUnit* unit : Units(team)) life += unit->GetStat("Life");
    return life;
}

}  // namespace

std::optional<GamePhase> CurrentPhase() {
    const FSMManager* phases = FSMManager::Instance();
    return phases ? std::optional(phases->CurrentPhase()) : std::nullopt;
}

float Progress::IdleSeconds() {
    const int wave = CurrentPhase() ? GameManager::Instance()->GetWaveIndex() : 0;
    const Stage stage{CurrentPhase(), wave, Units(kEnemyTeam).size()};
    const bool isNewStage = std::exchange(m_Stage, stage) != stage;
    // A new stage starts a new low. Within a stage, healing is no progress: after a low of 80, a
    // fall from 95 to 90 does not count.
    const auto sinks = [isNewStage](float& lowest, float life) {
        if (!isNewStage && life >= lowest) return false;
        lowest = life;
        return true;
    };
    // Both are worked out before the test below, so that each low is kept up to date.
    const bool heroSinks = sinks(m_LowestHeroLife, TotalLife(kHeroTeam));
    const bool enemiesSink = sinks(m_LowestEnemyLife, TotalLife(kEnemyTeam));

    const double now = Time::Exact(TimeBase::Real);
    if (heroSinks || enemiesSink) m_MovedAt = now;
    return static_cast<float>(now - m_MovedAt);
}

}  // namespace brindlemar
