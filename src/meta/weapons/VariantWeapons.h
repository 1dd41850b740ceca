#pragma once

#include "meta/weapons/CollectibleWeapons.h"

namespace brindlemar {

/// The weapon system of mode `WEAPON_VARIANT`: a world has a slot for each tier, and every payment into a slot draws
/// weapons of that tier.
class VariantWeapons : public CollectibleWeapons {
public:
    void Init() override { InitWeaponVariant(); }
    void Refresh() override { RefreshWeaponVariantUI(); }
    void OnHardCurrencyChanged() override { RefreshWeaponVariantInvokeButtons(); }
    void OnTabOpened() override;

    /// Unlocks or raises the slot, if the player can pay.
    void Invoke(int slot);
    void Equip(const WeaponShardableData& weapon);

private:
    static void InitWeaponVariant();
    static void InitWeaponVariantUI();
    static void RefreshWeaponVariantUI();
    static void RefreshWeaponVariantInvokeButtons();

    void InvokeWeaponVariant(int tier, int count);
    static void OnWeaponVariantInvokeDone();
    static void PlayUpgradeWeaponVariantUI();
};

}  // namespace brindlemar
