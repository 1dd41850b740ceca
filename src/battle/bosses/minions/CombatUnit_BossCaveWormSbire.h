#pragma once

#include "battle/bosses/minions/LeapingSbire.h"

namespace brindlemar {

/// A worm spat out by the cave worm. It joins the wave, which lasts until it is dead too.
class CombatUnit_BossCaveWormSbire : public LeapingSbire {
public:
    void Describe(Fields& fields) override;
    void Init(Template<CharacterModel> model) override;
    void Die() override;

private:
    Template<SceneObject> m_DeathFX;
};

}  // namespace brindlemar
