/*
 * Turns planned enemies into fighting units placed ahead of the hero. GenerateWave works out an
 * offset for each one and passes it to GenerateEnemy, which can also be called directly for a
 * single enemy. Both need the curve that OnWake builds or the hero's current position, so the hero
 * must exist by then.
 */
#include "run/waves/EnemySpawner.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/IEnemy.h"
#include "battle/units/Teams.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/RemoteCurve.h"
#include "run/GameManager.h"

namespace brindlemar {

void EnemySpawner::Describe(Fields& fields) {
    fields("enemySpawnDistance", m_EnemySpawnDistance);
    fields("enemyYOrigin", m_EnemyYOrigin);
    fields("bossYOrigin", m_BossYOrigin);
    fields("enemyLaneSpawn", m_EnemyLaneSpawn);
}

void EnemySpawner::OnWake() {
    const RemoteClasses::EnemyBalancing& balancing = RemoteClasses::EnemyBalancing::GetConfig();
    m_EnemyGenCurve = CurveFromTables(balancing.enemyGenCurveTimes, balancing.enemyGenCurveValues,
                                      balancing.enemyGenCurveInTangents, balancing.enemyGenCurveOutTangents);
}

void EnemySpawner::GenerateWave(const std::vector<PlannedEnemy>& enemies, float distance, const OnDie& onDie) const {
    const RemoteClasses::EnemyBalancing& balancing = RemoteClasses::EnemyBalancing::GetConfig();
    const WorldData& world = GameManager::Instance()->GetWorld();
    for (int i = 0; i < Count(enemies); ++i) {
        // Runs from 0 for the first enemy to 1 for the last: with five enemies the third gets 2 /
        // 4 = 0.5. A lone enemy takes 0, since the division would be by zero.
        const float t = i == 0 ? 0 : static_cast<float>(i) / (Count(enemies) - 1);
        const float noise = Random::Range(balancing.enemyGenMinXNoise, balancing.enemyGenMaxXNoise);
        const auto& [kind, life, damage] = enemies[i];
        GenerateEnemy(*world.m_Enemies.at(kind), life, damage, distance * m_EnemyGenCurve.Evaluate01(t) + noise, onDie);
    }
}

void EnemySpawner::GenerateEnemy(const EnemyData& data, float life, float damage, float xOffset,
                                 const OnDie& onDie) const {
    CombatUnit& unit = *data.m_EnemyPrefab.SpawnAt(PlaceFor(data, xOffset));
    // Levels cycle through the models: with three of them, level index 4 takes model 1. The list
    // must not be empty, as the modulo needs a divisor above zero.
    unit.Init(data.m_ModelPrefabs[GameManager::Instance()->GetLevelIndex() % Count(data.m_ModelPrefabs)]);
    if (auto* enemy = dynamic_cast<IEnemy*>(&unit)) {
        enemy->SetEnemyData(data);
        enemy->SetDamage(damage);
        enemy->SetLife(life);
    }
    // Comes last, so the unit starts with its data, damage and life set.
    unit.Play(kEnemyTeam, kHeroTeam, {}, onDie);
}

Vec3 EnemySpawner::PlaceFor(const EnemyData& data, float xOffset) const {
    const Vec3 hero = GameManager::Instance()->GetCharacter()->Object().Position();
    const float x = hero.x + m_EnemySpawnDistance + xOffset;
    return data.m_IsBoss ? m_EnemyLaneSpawn.TransformMidPos({x, m_BossYOrigin, hero.z})
                         : m_EnemyLaneSpawn.TransformRandomPos({x, m_EnemyYOrigin, hero.z});
}

}  // namespace brindlemar
