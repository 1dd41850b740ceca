#pragma once

#include <optional>

#include "battle/bosses/minions/LeapingSbire.h"
#include "battle/bosses/minions/SlimeSplit.h"

namespace brindlemar {

/// A piece of the slime boss. It joins the wave, cannot be hurt for a moment after landing, and may split again. Every
/// generation applies its own factors to the boss's reference values, so they never compound.
class CombatUnit_BossSlimeSbire : public LeapingSbire {
public:
    void Describe(Fields& fields) override;
    void Init(Template<CharacterModel> model) override;
    void Die() override;

private:
    void OnLanded() override;
    Routine StayInvulnerable();

    /// None for the last generation.
    std::optional<SlimeSplit> m_Split;
    float m_InvulDuration = 0;
    Template<SceneObject> m_InvulFX;
    SpellEffect m_DeathEffect;
};

}  // namespace brindlemar
