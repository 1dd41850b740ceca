#pragma once

#include <limits>
#include <vector>

#include "battle/units/Teams.h"
#include "foundation/SingletonMB.h"

namespace brindlemar {

class CombatUnit;

/// The registry of every fighter on the lane. It finds targets by horizontal distance and passes on each death.
class CombatManager : public SingletonMB<CombatManager> {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    void RegisterUnit(CombatUnit& unit);
    void UnregisterUnit(const CombatUnit& unit);

    bool HasUnit(int teamId) const;
    /// The living units of a team in registration order, doomed ones included.
    std::vector<CombatUnit*> GetUnits(int teamId) const;

    /// Both searches pass over the dead and the doomed. Here a unit at exactly the range counts, and of two at the same
    /// distance the one registered first wins.
    CombatUnit* FindNearestUnit(Vec3 from, int teamId, float range = kAnyDistance) const;
    /// Nearest first; a unit at exactly the range is left out.
    std::vector<CombatUnit*> FindDistanceOrderedUnits(Vec3 from, int teamId, float range = kAnyDistance) const;

    /// Every death, the hero's included.
    Event<CombatUnit&> onUnitKilled;

private:
    struct Entry {
        Handle<CombatUnit> unit;
        Subscription death;
    };

    void OnUnitDied(CombatUnit& unit) { onUnitKilled.Raise(unit); }

    std::vector<Entry> m_Units;
};

}  // namespace brindlemar
