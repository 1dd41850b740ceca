/*
 * Brings a real run to a quiet state and offers the means to stage a fight in it. The constructor
 * waits for the hero, stops the waves and fixes two stats; enemies then come only from the test's
 * own calls.
 */
#include "support/BattleTest.h"

#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WorldData.h"
#include "run/GameManager.h"
#include "run/waves/WaveDirector.h"

namespace brindlemar {

BattleTest::BattleTest() {
    const auto isLaunched = [] { return GameManager::Instance() && GameManager::Instance()->GetCharacter(); };
    EXPECT_TRUE(m_Game.WaitUntil(isLaunched, 1));
    GameManager::Instance()->Object().Get<WaveDirector>()->Stop();
    Give("TotalLife", 100);
    Give("CriticalProba", 0);
}

// An error logged during the run fails the test even if its own expectations held.
BattleTest::~BattleTest() {
    EXPECT_THAT(m_Game.TakeErrors(), testing::IsEmpty());
}

CombatUnit_Character& BattleTest::Hero() {
    return *GameManager::Instance()->GetCharacter();
}

CombatUnit_CharacterWeapon& BattleTest::Weapon() {
    return *Hero().GetWeapons().front();
}

void BattleTest::Give(std::string_view stat, float value) {
    Hero().SendStatModifier(stat, value, ModifierType::OVERRIDE);
}

// Disables the first weapon alone, which is the one the fixture counts on.
void BattleTest::HoldFire() {
    Give("Speed", 0);
    Weapon().SetEnabled(false);
}

// A negative distance puts the enemy to the hero's left. The test's damage and life are set after
// the grunt's own data, and before the enemy starts to play.
Handle<CombatUnit_Enemy> BattleTest::AddEnemy(float distance, float life, CombatUnit::OnDie onDie) {
    const EnemyData& grunt = *GameManager::Instance()->GetWorld().m_Enemies.front();
    const Vec3 position = Hero().Object().Position() + kRight * distance;
    auto* enemy = grunt.m_EnemyPrefab.SpawnAt(position)->Object().Get<CombatUnit_Enemy>();
    enemy->Init(grunt.m_ModelPrefabs.front());
    enemy->SetEnemyData(grunt);
    enemy->SetDamage(10);
    enemy->SetLife(life);
    enemy->Play(kEnemyTeam, kHeroTeam, {}, std::move(onDie));
    return enemy;
}

Handle<CombatUnit_Enemy> BattleTest::AddDummy(float distance, float life) {
    const Handle<CombatUnit_Enemy> enemy = AddEnemy(distance, life);
    enemy->SendStatModifier("Speed", 0, ModifierType::OVERRIDE);
    return enemy;
}

}  // namespace brindlemar
