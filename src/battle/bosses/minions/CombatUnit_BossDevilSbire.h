#pragma once

#include "battle/bosses/minions/LeapingSbire.h"

namespace brindlemar {

/// An imp of the devil's. It is no part of the wave, and lives on after its master.
class CombatUnit_BossDevilSbire : public LeapingSbire {};

}  // namespace brindlemar
