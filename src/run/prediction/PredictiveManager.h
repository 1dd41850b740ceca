#pragma once

#include "foundation/SingletonMB.h"

namespace brindlemar {

class CombatUnit_CharacterWeapon;
struct WaveData;

/// Estimates how the hero, with the board as it stands, measures up to the selected wave.
class PredictiveManager : public SingletonMB<PredictiveManager> {
public:
    /// Comes before any estimate. The wave must outlive its selection.
    void SelectWave(const WaveData& wave) { m_SelectedWave = &wave; }

    /// Damage per second.
    float GetCharacterPower() const;
    float GetWeaponPower(const CombatUnit_CharacterWeapon& weapon) const;
    /// The damage per second that the hero could take for as long as the wave lasts.
    float GetCharacterTankiness() const;

    float GetWaveLife() const;
    int GetUnitCount() const;
    float GetWaveUnitLife() const { return GetWaveLife() / GetUnitCount(); }
    float GetWaveTankiness() const;
    /// The seconds between two enemies.
    float GetWaveDurationOffset() const;
    /// One enemy's share of the wave's damage, as the hero would feel it.
    float GetEnemyPower() const;

    static float GetCharacterClearDuration(float power, float life) { return life / power; }
    static float GetCriticalPercent(float value, float limit) { return (limit - value) / limit; }

private:
    float WaveDuration() const;

    const WaveData* m_SelectedWave = nullptr;
};

}  // namespace brindlemar
