#pragma once

#include "meta/weapons/CollectibleWeapons.h"

namespace brindlemar {

/// The weapon system of mode `WEAPON_VARIANT`: a world has a slot for each tier, and every payment into a slot draws
/// weapons of that tier.
class VariantWeapons : public CollectibleWeapons {
public:
    void Init() override;
    void Refresh() override;
    void OnHardCurrencyChanged() override { RefreshInvokeButtons(); }
    void OnTabOpened() override;

    /// Unlocks or raises the slot, if the player can pay.
    void Invoke(int slot);
    void Equip(const WeaponShardableData& weapon);

private:
    void OnInvokeDone() override;
    void Draw(int tier);
    static void BuildAges();
    static void RefreshInvokeButtons();
};

}  // namespace brindlemar
