#pragma once

#include <limits>

#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "engine/content/Template.h"

namespace brindlemar {

/// Strikes in melee, once in every attack period, in step with the attack animation.
class CombatUnit_AttackEnemyBehaviour : public CombatUnit_AttackBehaviour {
public:
    void Describe(Fields& fields) override;

    void Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd) override;
    void Cancel() override;
    /// Keeps "Damage" and "AttackFrequency".
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

private:
    Routine KeepStriking();
    Routine Swing(const AttackAnimation* animation, float duration, float damage);
    bool CanReachTarget() const;

    Template<SceneObject> m_HitFX;
    Handle<CombatUnit> m_Target;
    /// When the last swing began.
    float m_LastAttackTime = std::numeric_limits<float>::lowest();
};

}  // namespace brindlemar
