#pragma once

#include "battle/units/CombatUnit_Attacker.h"
#include "battle/units/MoveTarget.h"
#include "battle/units/UnitLifeBar.h"

namespace brindlemar {

class CombatUnit_MoveBehaviour;

/// A walking fighter: it waits for an opponent, walks up to the nearest, attacks it, and starts again.
class CombatUnit_MoveAttack : public CombatUnit_Attacker {
public:
    void Describe(Fields& fields) override;

    void Init(Template<CharacterModel> model) override;
    void Slow(float duration, float factor) override;
    void Unslow() override;
    void Die() override;
    void Destroy() override;
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

protected:
    void RefreshLife() override { m_LifeBar.Refresh(*this); }
    void Engage(CombatUnit& opponent) override;
    void Interrupt() override;
    virtual void OnMoveEnded(bool reached);
    /// The side it will fight on, which its life bar must know before `Play` says so.
    virtual int GetHomeTeamId() const { return kEnemyTeam; }

    void WalkTo(MoveTarget target);

    Handle<CombatUnit_MoveBehaviour> m_Move;
    UnitLifeBar m_LifeBar;

private:
    void RefreshSpeed();

    float m_BaseSpeed = 1;
};

}  // namespace brindlemar
