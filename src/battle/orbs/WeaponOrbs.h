#pragma once

#include "battle/orbs/BossOrb.h"

namespace brindlemar {

class CombatUnit;

/// An orb aimed at a weapon slot. It does nothing when the hero has died meanwhile.
class WeaponOrb : public BossOrb {
protected:
    /// Sends it off.
    void Init(int weaponIndex);

private:
    void PlayEffect() final;
    /// The index is in the form that features take.
    virtual void Strike(CombatUnit& hero, float weaponIndex) = 0;

    int m_WeaponIndex = 0;
};

/// Switches a weapon off for a while.
class BossOrb_ShutdownWeapon : public WeaponOrb {
public:
    void Init(int weaponIndex, float duration);

private:
    void Strike(CombatUnit& hero, float weaponIndex) override;

    float m_WeaponShutdownDuration = 0;
};

/// Multiplies a weapon's cooldown for a while.
class BossOrb_SlowWeapon : public WeaponOrb {
public:
    void Init(int weaponIndex, float factor, float duration);

private:
    void Strike(CombatUnit& hero, float weaponIndex) override;

    float m_WeaponFrequencyFactor = 1;
    float m_WeaponSlowDuration = 0;
};

}  // namespace brindlemar
