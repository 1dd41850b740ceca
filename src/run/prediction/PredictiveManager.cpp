/*
 * Boils the hero's weapons and the selected wave down to figures that can be compared, such as
 * damage per second against life. No result is kept, so each call works from the stats as they are
 * at that moment. The figures for one enemy divide by the unit count, so the wave needs at least
 * one.
 */
#include "run/prediction/PredictiveManager.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "foundation/data/worlds/WaveData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/stats/GameSystem.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

/// The share of an enemy's life that poisoning it is taken to be worth.
constexpr float kPoisonWorth = 0.099999994f;

const CombatUnit_Character& Hero() {
    return *GameManager::Instance()->GetCharacter();
}

}  // namespace

float PredictiveManager::GetCharacterPower() const {
    float power = 0;
    for (const auto& weapon : Hero().GetWeapons()) {
        if (weapon) power += GetWeaponPower(*weapon);
    }
    return power;
}

float PredictiveManager::GetWeaponPower(const CombatUnit_CharacterWeapon& weapon) const {
    const float unitLife = GetWaveUnitLife();
    float damage = weapon.GetStat("Damage");
    // The average gain from criticals: damage 10 at a chance of 0.2 and a critical damage of 1.5
    // becomes 13. The shares of life below are added afterwards, so criticals do not raise them.
    damage += damage * (weapon.GetStat("CriticalProba") * weapon.GetStat("CriticalDamage"));
    damage += unitLife * weapon.GetStat("OneShotProba");
    damage += unitLife * kPoisonWorth * weapon.GetStat("PoisonProba");

    const auto volley = weapon.Evaluate();
    // AttackFrequency is used as the seconds from one volley to the next, so a value of 2 halves
    // the power.
    return (unitLife * volley.damageLifePercent + damage * volley.bullets) * (1 / weapon.GetStat("AttackFrequency"));
}

float PredictiveManager::GetCharacterTankiness() const {
    return Hero().GetStat("Life") / WaveDuration();
}

float PredictiveManager::GetWaveLife() const {
    return GetWaveTankiness() * WaveDuration();
}

int PredictiveManager::GetUnitCount() const {
    int count = 0;
    for (const WaveData::WavePart& part : m_SelectedWave->m_Parts) count += part.m_EnemyCount;
    return count;
}

float PredictiveManager::GetWaveTankiness() const {
    return m_SelectedWave->m_Tankiness;
}

float PredictiveManager::GetWaveDurationOffset() const {
    // Distance over count is the gap between two enemies, and the first speed in the list turns it
    // into time: 60 / 20 / 1.5 = 2.
    return m_SelectedWave->m_Distance / GetUnitCount() / RemoteClasses::EnemyBalancing::GetConfig().enemySpeeds.front();
}

// A wave power of 10 over 30 seconds makes 300 damage; 20 enemies bring 15 each, and a reduction
// of 0.2 leaves 12.
float PredictiveManager::GetEnemyPower() const {
    const float power = m_SelectedWave->m_Power * WaveDuration() / GetUnitCount();
    return power - power * Hero().GetStat("DamageReduction");
}

float PredictiveManager::WaveDuration() const {
    return GameSystem::GetWaveDuration(m_SelectedWave->m_Distance);
}

}  // namespace brindlemar
