#pragma once

#include "battle/bosses/frame/PatternUnit.h"
#include "battle/units/UnitLifeBar.h"

namespace brindlemar {

/// Base of the minions that bosses bring. Like an ordinary enemy it wears a life bar and keeps count of the projectiles
/// flying at it.
class CombatUnit_BossSbire : public PatternUnit {
public:
    void Init(Template<CharacterModel> model) override;
    /// Enters the fight, each kind in its own way: it ends up at `place`, having come from `origin`.
    virtual void Arrive(Vec3 origin, Vec3 place) = 0;

    void TakeDamage(CombatUnit* from, float damage) override;
    bool WillBeKilled() const override;
    void Die() override;
    void Destroy() override;
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

protected:
    /// Comes to life and goes for the hero.
    void StartFighting();

private:
    void RefreshLife() override { m_LifeBar.Refresh(*this); }

    UnitLifeBar m_LifeBar;
};

}  // namespace brindlemar
