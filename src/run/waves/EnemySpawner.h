#pragma once

#include <functional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/records/LaneSpawn.h"
#include "run/waves/WavePlan.h"

namespace brindlemar {

class CombatUnit;
class EnemyData;

/// Puts enemies on the lanes ahead of the hero and starts them fighting.
class EnemySpawner : public Component {
public:
    using OnDie = std::function<void(CombatUnit&)>;

    void Describe(Fields& fields) override;
    void OnWake() override;

    /// All at once, spread over `distance`.
    void GenerateWave(const std::vector<PlannedEnemy>& enemies, float distance, const OnDie& onDie) const;
    void GenerateEnemy(const EnemyData& data, float life, float damage, float xOffset, const OnDie& onDie) const;

    const LaneSpawn& Lanes() const { return m_EnemyLaneSpawn; }

private:
    Vec3 PlaceFor(const EnemyData& data, float xOffset) const;

    float m_EnemySpawnDistance = 0;
    float m_EnemyYOrigin = 0;
    float m_BossYOrigin = 0;
    LaneSpawn m_EnemyLaneSpawn;
    /// From an enemy's place in its wave to its share of the wave's distance.
    Curve m_EnemyGenCurve;
};

}  // namespace brindlemar
