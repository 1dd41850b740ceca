#pragma once

#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "meta/upgrades/WeaponSystem.h"

namespace brindlemar {

class WeaponData;
class WeaponUI;

/// The weapon system of mode `CONTROL`: a world has one weapon for each slot, bought and levelled with soft currency.
class FixedWeapons : public WeaponSystem {
public:
    static const WeaponData& InSlot(int slot);
    static WeaponSlotBalance Balance(int slot);
    /// The saved level, brought down to the last one that the balancing has.
    static int Level(const WeaponData& weapon);
    static bool IsLevelMax(const WeaponData& weapon);
    /// 0 at the maximum.
    static int UpgradePrice(const WeaponData& weapon, int slot);

    /// Each does nothing when the player cannot pay.
    static void UnlockWeapon(int slot);
    static void UpgradeWeapon(int slot);

    void Init() override { InitWeaponUI(); }
    void Refresh() override { RefreshWeaponUI(); }

private:
    static void InitWeaponUI();
    static void RefreshWeaponUI();
    static void RefreshEntry(WeaponUI& entry, int slot);
};

}  // namespace brindlemar
