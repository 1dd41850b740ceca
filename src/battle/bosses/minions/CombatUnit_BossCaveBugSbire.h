#pragma once

#include "battle/bosses/minions/CombatUnit_BossSbire.h"

namespace brindlemar {

/// One of the cave bug's escort: a melee minion that is simply there when its master appears, and no part of the wave.
class CombatUnit_BossCaveBugSbire : public CombatUnit_BossSbire {
public:
    void Arrive(Vec3, Vec3) override { StartFighting(); }
};

}  // namespace brindlemar
