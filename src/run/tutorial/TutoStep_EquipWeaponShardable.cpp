/*
 * Leads the player through three taps: the unlocked weapon, the equip button of its popup, and the
 * equip button of the second slot. Enter clears the overlay and has AskToTap mask one target and
 * point the hand at it. OnMaskButton then performs the action of that target and enters the next
 * phase, or ends the step after the last. The weapon comes from outside, through SetWeaponData.
 */
#include "run/tutorial/TutoStep_EquipWeaponShardable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"
#include "ui/weapons/WeaponShardablePopup.h"
#include "ui/weapons/WeaponShardableSlotUI.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {
namespace {

// Slots count from 0, so index 1 is the second one.
WeaponShardableSlotUI& SecondSlot() {
    return UpgradeManager::Instance()->GetWeaponShardableSlotUI(1);
}

}  // namespace

void TutoStep_EquipWeaponShardable::Describe(Fields& fields) {
    TutoStep::Describe(fields);
    fields.Required("weaponUnlockedLine", m_WeaponUnlockedLine);
    fields.Required("weaponUnlockedMaskSize", m_WeaponUnlockedMaskSize);
    fields.Required("equipButtonLine", m_EquipButtonLine);
    fields.Required("equipButtonMaskSize", m_EquipButtonMaskSize);
    fields.Required("equipOnSlotLine", m_EquipOnSlotLine);
    fields.Required("equipOnSlotMaskSize", m_EquipOnSlotMaskSize);
}

void TutoStep_EquipWeaponShardable::Play() {
    TutoStep::Play();
    Enter(Phase::WeaponUnlocked);
}

void TutoStep_EquipWeaponShardable::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    switch (phase) {
        case Phase::WeaponUnlocked:
            // SetWeaponData must have been called before Play, since this first phase already
            // reads the weapon's key.
            return AskToTap(*UpgradeManager::Instance()->GetWeaponShardableUI(m_WeaponData->m_Key),
                            m_WeaponUnlockedMaskSize, m_WeaponUnlockedLine);
        case Phase::EquipButton:
            return AskToTap(*WeaponShardablePopup::Instance()->m_EquipButton, m_EquipButtonMaskSize, m_EquipButtonLine);
        case Phase::EquipOnSlot: return AskToTap(*SecondSlot().m_EquipButton, m_EquipOnSlotMaskSize, m_EquipOnSlotLine);
    }
}

void TutoStep_EquipWeaponShardable::AskToTap(const Component& target, Vec2 maskSize, const TutoLine& line) {
    // The target's own object must carry a Box, from which the mask is registered.
    Overlay().RegisterMask(*target.Object().Get<Box>(), maskSize, TutoView::MaskKind::Button);
    Overlay().RegisterHand().Play(target.Object(), TutoHandUI::Space::Screen);
    Say(line, Stance::ACTION, Await::MaskTap);
}

void TutoStep_EquipWeaponShardable::OnMaskButton() {
    // The tap arrives as a mask event, so the button's action is called from here. It runs before
    // Enter, so that the next phase looks for its target after the menu has reacted.
    switch (m_Phase) {
        case Phase::WeaponUnlocked:
            UpgradeManager::Instance()->OnWeaponShardableButtonTap(*m_WeaponData,
                                                                   GameManager::Instance()->GetWorldIndex());
            return Enter(Phase::EquipButton);
        case Phase::EquipButton: WeaponShardablePopup::Instance()->OnEquipButton(); return Enter(Phase::EquipOnSlot);
        // The weapon is put in the slot before End saves the step as done.
        case Phase::EquipOnSlot: SecondSlot().OnEquipButton(); return End();
    }
}

}  // namespace brindlemar
