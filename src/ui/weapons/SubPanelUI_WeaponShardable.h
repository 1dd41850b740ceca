/*
 * Declares a panel that is filled from outside: callers register slots and ages, reach them by
 * index and push offers to the two summon buttons. The order of registration fixes each index
 * until the list is cleared.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class InvokeButton;
class ScrollView;
class WeaponShardableAgeUI;
class WeaponShardableSlotUI;
struct InvokeOffer;

/// The upgrade tab of mode `WEAPON_SHARDABLE`: the equip slots, the collection by age and the two summon buttons.
class SubPanelUI_WeaponShardable : public Component {
public:
    void Describe(Fields& fields) override;

    void ClearWeaponShardableSlots();
    void RegisterWeaponShardableSlot(Sprite background);
    // The index is not checked; it must lie between 0 and one less than the number of slots
    // registered since the last clear.
    WeaponShardableSlotUI& GetWeaponShardableSlotUI(int index) const { return *m_WeaponShardableSlotUIs[index]; }

    void ClearWeaponShardableAges();
    // Hands back the new age without a name, banner or weapons set, for the caller to fill.
    WeaponShardableAgeUI& RegisterWeaponShardableAge();
    WeaponShardableAgeUI& GetWeaponShardableAgeUI(int index) const { return *m_WeaponShardableAgeUIs[index]; }
    void ResetWeaponShardableScrollPos();

    void RefreshWeaponShardableNormalInvokeButton(const InvokeOffer& offer);
    void RefreshWeaponShardablePremiumInvokeButton(const InvokeOffer& offer);

private:
    void OnStart() override;
    void OnWeaponShardableNormalInvokeButton();
    void OnWeaponShardablePremiumInvokeButton();

    Handle<SceneObject> m_SlotContainer;
    Template<WeaponShardableSlotUI> m_SlotPrefab;
    Handle<ScrollView> m_ScrollView;
    Handle<SceneObject> m_AgeContainer;
    Template<WeaponShardableAgeUI> m_AgePrefab;
    Handle<InvokeButton> m_NormalInvokeButton;
    Handle<InvokeButton> m_PremiumInvokeButton;
    // In order of registration, so a position equals the index given to that slot's Init.
    std::vector<Handle<WeaponShardableSlotUI>> m_WeaponShardableSlotUIs;
    // In order of registration. Unlike a slot, an age is not told its index.
    std::vector<Handle<WeaponShardableAgeUI>> m_WeaponShardableAgeUIs;
};

}  // namespace brindlemar
