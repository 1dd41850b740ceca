#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/bosses/minions/SlimeSplit.h"

namespace brindlemar {

/// Fights in melee, and bursts into smaller slimes when it dies. The level lasts until the last of them is dead.
class CombatUnit_BossSlime : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void Die() override;

private:
    bool EngagesWhileWaiting() const override { return false; }

    SlimeSplit m_Split;
};

}  // namespace brindlemar
