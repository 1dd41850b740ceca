#pragma once

#include "battle/bosses/minions/CombatUnit_BossSbire.h"
#include "engine/math/Curve.h"

namespace brindlemar {

/// A melee minion that leaps out of its master. It is not alive, and so out of harm's way, until it has landed.
class LeapingSbire : public CombatUnit_BossSbire {
public:
    void Describe(Fields& fields) override;
    void Arrive(Vec3 origin, Vec3 place) override { Run(MoveToStartPos(origin, place)); }

protected:
    virtual void OnLanded() { StartFighting(); }

private:
    Routine MoveToStartPos(Vec3 from, Vec3 to);

    Vec2 m_StartAnimDurationRange{0};
    Vec2 m_StartAnimHeightRange{0};
    Curve m_StartAnimHeightCurve;
};

}  // namespace brindlemar
