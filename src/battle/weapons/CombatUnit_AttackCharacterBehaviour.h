#pragma once

#include "battle/units/CombatUnit_AttackBehaviour.h"

namespace brindlemar {

class CombatUnit_CharacterWeapon;
class CombatUnit_MoveBehaviour;

/// The hero's way of attacking: it fires every weapon that is ready while an enemy is within reach.
class CombatUnit_AttackCharacterBehaviour : public CombatUnit_AttackBehaviour {
public:
    void Describe(Fields& fields) override;
    /// Hiding the hero cuts off the routine that would clear this.
    void OnDeactivate() override { m_IsPlayingAnim = false; }
    void OnFrame() override;

    void Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd) override;
    void RegisterWeapon(CombatUnit_CharacterWeapon& weapon);
    /// Lets a throw that is under way finish.
    void TriggerAttackAnim();
    /// A little further than the hero walks up to.
    float GetWeaponRange() const;

    /// Reaches every weapon, except "ShotBonus", which only the last one gets.
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;
    void EnableFeature(std::string_view key, const std::vector<float>& parameters);

private:
    Routine PlayAttackAnim();

    Handle<CombatUnit_MoveBehaviour> m_Move;
    std::vector<Handle<CombatUnit_CharacterWeapon>> m_Weapons;
    bool m_IsPlayingAnim = false;
};

}  // namespace brindlemar
