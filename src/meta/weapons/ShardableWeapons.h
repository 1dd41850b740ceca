#pragma once

#include "meta/weapons/CollectibleWeapons.h"

namespace brindlemar {

struct FeatureUnlock;
enum class WeaponShardableOffer;

/// The weapon system of mode `WEAPON_SHARDABLE`: weapons are won and levelled by summons, and any of them goes on any
/// of the three slots.
class ShardableWeapons : public CollectibleWeapons {
public:
    /// The gate of the upgrade tab.
    explicit ShardableWeapons(const FeatureUnlock& gate) : m_Gate(gate) {}

    void Init() override { InitWeaponShardable(); }
    void Refresh() override { RefreshWeaponShardableUI(); }
    void OnSoftCurrencyChanged() override { RefreshWeaponShardableNormalInvokeButton(); }
    void OnHardCurrencyChanged() override { RefreshWeaponShardablePremiumInvokeButton(); }
    void OnTabOpened() override;

    /// Each does nothing when the player cannot pay.
    void InvokeNormal();
    void InvokePremium();

    /// Equipping takes two taps: one selects the weapon, the next its slot.
    void Select(const WeaponShardableData& weapon);
    bool IsSelected(const WeaponShardableData& weapon) const { return m_SelectedShardableWeapon == &weapon; }
    void EquipSelected(int slot);

private:
    void InitWeaponShardable();
    static void InitWeaponShardableUI();
    void RefreshWeaponShardableUI() const;
    void RefreshWeaponShardableNormalInvokeButton() const;
    static void RefreshWeaponShardablePremiumInvokeButton();

    void InvokeWeaponShardables(WeaponShardableOffer offer, int count);
    void OnWeaponShardableInvokeDone() const;
    static void PlayUpgradeWeaponShardableUI();

    const FeatureUnlock& m_Gate;
    const WeaponShardableData* m_SelectedShardableWeapon = nullptr;
    /// Set when the last summon gave the weapon that the tutorial teaches to equip.
    const WeaponShardableData* m_TutoShardableWeapon = nullptr;
};

}  // namespace brindlemar
