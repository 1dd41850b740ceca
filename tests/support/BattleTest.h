#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatUnit_Enemy.h"
#include "engine/math/Numbers.h"
#include "playtest/Playtest.h"

namespace brindlemar {

/// A run of the real game whose waves never come. The hero has 100 life and one weapon, which rolls no critical hits.
class BattleTest : public testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;

    static CombatUnit_Character& Hero();
    static CombatUnit_CharacterWeapon& Weapon();
    static void Give(std::string_view stat, float value);
    /// Keeps the hero where it stands and its weapon from firing.
    static void HoldFire();

    /// A grunt that strikes for 10.
    static Handle<CombatUnit_Enemy> AddEnemy(float distance, float life, CombatUnit::OnDie onDie = {});
    /// One that does not walk.
    static Handle<CombatUnit_Enemy> AddDummy(float distance, float life);

    static float LifeOf(const CombatUnit* unit) { return unit->GetStat("Life"); }

    Playtest m_Game;
};

}  // namespace brindlemar
