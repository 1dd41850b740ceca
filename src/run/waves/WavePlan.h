#pragma once

#include <vector>

namespace brindlemar {

namespace RemoteClasses {
struct EnemyBalancing;
}
struct WaveData;

/// One enemy of a wave, before it is on the lane.
struct PlannedEnemy {
    /// Into the world's enemies.
    int kind = 0;
    float life = 0;
    float damage = 0;
};

/// The enemies of a wave in the order they come. They share its tankiness and power, over the `duration` that the wave
/// is meant to last, by the weights of their kinds.
std::vector<PlannedEnemy> PlanWave(const WaveData& wave, float duration,
                                   const RemoteClasses::EnemyBalancing& balancing);

/// The damage of one enemy of the wave's highest kind.
float HeaviestKindDamage(const std::vector<PlannedEnemy>& enemies);

}  // namespace brindlemar
