/*
 * Declares a lesson of three taps in which a tap on the mask both triggers the action and moves
 * the phase on.
 */
#pragma once

#include "run/tutorial/TutoStep.h"

namespace brindlemar {

class WeaponShardableData;

/// Has the player put a newly summoned weapon in the second slot.
class TutoStep_EquipWeaponShardable : public TutoStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

    // Call before Play. Only the address is kept, so the data must stay alive for as long as the
    // step plays.
    void SetWeaponData(const WeaponShardableData& weapon) { m_WeaponData = &weapon; }

private:
    enum class Phase { WeaponUnlocked, EquipButton, EquipOnSlot };

    void Enter(Phase phase);
    void AskToTap(const Component& target, Vec2 maskSize, const TutoLine& line);
    void OnMaskButton() override;

    TutoLine m_WeaponUnlockedLine;
    Vec2 m_WeaponUnlockedMaskSize;
    TutoLine m_EquipButtonLine;
    Vec2 m_EquipButtonMaskSize;
    TutoLine m_EquipOnSlotLine;
    Vec2 m_EquipOnSlotMaskSize;
    Phase m_Phase = Phase::WeaponUnlocked;
    const WeaponShardableData* m_WeaponData = nullptr;
};

}  // namespace brindlemar
