/*
 * Expands a wave's parts into single enemies, then divides the wave's life and damage among them.
 * All parts are counted before any share is worked out, because each share depends on the weights
 * of the whole wave.
 */
#include "run/waves/WavePlan.h"

#include <map>

#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WaveData.h"
#include "foundation/remote/BalancingRecords.h"

namespace brindlemar {
namespace {

using CountByKind = std::map<int, int>;

/// The first kind weighs 1, so the weights start at the second.
float WeightedCount(int kind, int count, const std::vector<float>& weights) {
    return count * (kind == 0 ? 1 : ClampedAt(weights, kind - 1));
}

float ShareOfOne(float total, int kind, const CountByKind& counts, const std::vector<float>& weights) {
    float sum = 0;
    for (const auto& [other, count] : counts) sum += WeightedCount(other, count, weights);
    // With a total of 100, three enemies of kind 0 and one of kind 1 weighing 2, the sum is 5:
    // kind 0 gets 60, or 20 each, and kind 1 gets 40.
    return total * (WeightedCount(kind, counts.at(kind), weights) / sum) / counts.at(kind);
}

}  // namespace

std::vector<PlannedEnemy> PlanWave(const WaveData& wave, float duration,
                                   const RemoteClasses::EnemyBalancing& balancing) {
    std::vector<PlannedEnemy> enemies;
    CountByKind counts;
    for (const WaveData::WavePart& part : wave.m_Parts) {
        enemies.insert(enemies.end(), part.m_EnemyCount, {.kind = part.m_EnemyIndex});
        // Adds up, as several parts may hold the same kind.
        counts[part.m_EnemyIndex] += part.m_EnemyCount;
    }
    for (PlannedEnemy& enemy : enemies) {
        enemy.life = ShareOfOne(duration * wave.m_Tankiness, enemy.kind, counts, balancing.enemyLifeWeights);
        enemy.damage = ShareOfOne(duration * wave.m_Power, enemy.kind, counts, balancing.enemyDamageWeights);
    }
    return enemies;
}

float HeaviestKindDamage(const std::vector<PlannedEnemy>& enemies) {
    return enemies.empty() ? 0 : std::ranges::max(enemies, {}, &PlannedEnemy::kind).damage;
}

}  // namespace brindlemar
