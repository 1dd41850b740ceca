#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/bosses/minions/Brood.h"

namespace brindlemar {

/// Arrives with an escort, and spits at the hero from a distance.
class CombatUnit_BossCaveBug : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler) override;

private:
    bool EngagesWhileWaiting() const override { return false; }
    void Attack(CombatUnit& hero) override;

    Template<CombatDamager> m_BulletPrefab;
    Brood m_Escort;
    int m_SbireCount = 0;
    Vec2 m_SbireXRange{0};
};

}  // namespace brindlemar
