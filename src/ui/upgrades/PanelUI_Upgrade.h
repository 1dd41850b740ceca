/*
 * Offers outside code one way into the upgrade tab: the sub-panels, the shardable collection and
 * the bar that switches between panels. Describe has to bind the handles before the getters are
 * used, since these dereference them directly. The collection is built by registering slots and
 * ages, whose order then fixes the indices the other methods take.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Image;
class InvokeButton;
class ScrollView;
class SubPanelUI_Evolution;
class SubPanelUI_Weapon;
class SubPanelUI_WeaponVariant;
class WeaponShardableAgeUI;
class WeaponShardableSlotUI;
class WeaponShardableUI;
struct InvokeOffer;

/// The main menu's upgrade tab. A bar of two buttons switches between the weapon upgrades and the evolution, except
/// in mode `WEAPON_SHARDABLE`, whose collection has the tab to itself.
class PanelUI_Upgrade : public PanelUI {
public:
    void Describe(Fields& fields) override;

    SubPanelUI_Weapon& GetWeaponSubPanel() const { return *m_WeaponSubPanel; }
    SubPanelUI_WeaponVariant& GetWeaponVariantSubPanel() const { return *m_WeaponVariantSubPanel; }

    void EnableWeaponShardableContainer(bool enabled);
    void ClearWeaponShardableSlots();
    void RegisterWeaponShardableSlot(Sprite background);
    // The index is not checked; it must be below the number of slots registered since the last
    // clear.
    WeaponShardableSlotUI& GetWeaponShardableSlotUI(int index) const { return *m_WeaponShardableSlotUIs[index]; }

    void ClearWeaponShardableAges();
    WeaponShardableAgeUI& RegisterWeaponShardableAge();
    // The index names the age by registration, the position is its place among the siblings on
    // screen; the two part ways once ages are reordered.
    void SetWeaponShardableAgeSiblingIndex(int index, int position);
    void RefreshWeaponShardableAge(int index);
    void PlayUpgradeWeaponShardableAge(int index);
    // A pointer, unlike the getters that return references, and passed on as the age's own lookup
    // gives it.
    WeaponShardableUI* GetWeaponShardableUI(int index, std::string_view key) const;
    void ResetWeaponShardableScrollPos();

    void RefreshWeaponShardableNormalInvokeButton(const InvokeOffer& offer);
    void RefreshWeaponShardablePremiumInvokeButton(const InvokeOffer& offer);

    void EnableSubPanelContainer(bool enabled);
    SubPanelUI_Evolution& GetEvolutionSubPanel() const { return *m_EvolutionSubPanel; }
    SceneObject& GetEvolutionSubPanelButton() const;
    // Goes through the same Select as the button handler, but without the tap sound.
    void SelectUpgradeSubPanel() { Select(SubPanel::Upgrade); }
    void SelectEvolutionSubPanel() { Select(SubPanel::Evolution); }
    void OnUpgradeSubPanelButton();
    void OnEvolutionSubPanelButton();

private:
    // The choice is not stored: Select turns it into active flags and colours, and those are all
    // that remains of it.
    enum class SubPanel { Upgrade, Evolution };

    void OnStart() override;
    void OnWeaponShardableNormalInvokeButton();
    void OnWeaponShardablePremiumInvokeButton();
    void Select(SubPanel subPanel);

    Handle<SubPanelUI_Weapon> m_WeaponSubPanel;
    Handle<SubPanelUI_WeaponVariant> m_WeaponVariantSubPanel;

    Handle<SceneObject> m_WeaponShardableContainer;
    Handle<SceneObject> m_WeaponShardableSlotContainer;
    Template<WeaponShardableSlotUI> m_WeaponShardableSlotPrefab;
    Handle<ScrollView> m_WeaponShardableScrollView;
    Handle<SceneObject> m_WeaponShardableAgeContainer;
    Template<WeaponShardableAgeUI> m_WeaponShardableAgePrefab;
    Handle<InvokeButton> m_WeaponShardableNormalInvokeButton;
    Handle<InvokeButton> m_WeaponShardablePremiumInvokeButton;
    // Position here equals the number passed to the slot's Init, so entries must not be reordered
    // or removed singly.
    std::vector<Handle<WeaponShardableSlotUI>> m_WeaponShardableSlotUIs;
    // In order of registration, which SetWeaponShardableAgeSiblingIndex does not alter.
    std::vector<Handle<WeaponShardableAgeUI>> m_WeaponShardableAgeUIs;

    // Switched by EnableSubPanelContainer alone; Select changes the panels and leaves this as it
    // is.
    Handle<SceneObject> m_SubPanelContainer;
    Color m_ActiveButtonColor;
    Color m_InactiveButtonColor;
    Handle<Image> m_UpgradeSubPanelButtonImage;
    Handle<Image> m_EvolutionSubPanelButtonImage;
    Handle<SubPanelUI_Evolution> m_EvolutionSubPanel;
};

}  // namespace brindlemar
