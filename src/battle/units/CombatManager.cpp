/*
 * Keeps the list of units and answers searches by team over it. Units add themselves on waking and
 * remove themselves on destruction, so the list also holds units that are not yet playing or
 * already dead, and the searches filter these out.
 */
#include "battle/units/CombatManager.h"

#include <algorithm>

#include "battle/units/CombatUnit.h"

namespace brindlemar {
namespace {

// A unit becomes alive only when it is played, so one that has merely woken is not found.
bool FightsFor(const CombatUnit& unit, int teamId) {
    return unit.IsAlive() && unit.GetTeamId() == teamId;
}

}  // namespace

void CombatManager::RegisterUnit(CombatUnit& unit) {
    // The subscription is stored beside its unit, so erasing the entry removes both together.
    m_Units.push_back({&unit, unit.onDie.Subscribe(this, &CombatManager::OnUnitDied)});
}

void CombatManager::UnregisterUnit(const CombatUnit& unit) {
    std::erase_if(m_Units, [&unit](const Entry& entry) { return entry.unit == &unit; });
}

bool CombatManager::HasUnit(int teamId) const {
    return std::ranges::any_of(m_Units, [teamId](const Entry& entry) { return FightsFor(*entry.unit, teamId); });
}

std::vector<CombatUnit*> CombatManager::GetUnits(int teamId) const {
    std::vector<CombatUnit*> units;
    for (const Entry& entry : m_Units) {
        if (FightsFor(*entry.unit, teamId)) units.push_back(entry.unit);
    }
    return units;
}

CombatUnit* CombatManager::FindNearestUnit(Vec3 from, int teamId, float range) const {
    CombatUnit* nearest = nullptr;
    float nearestDistance = kAnyDistance;
    for (const Entry& entry : m_Units) {
        CombatUnit& unit = *entry.unit;
        if (!FightsFor(unit, teamId)) continue;
        const float distance = unit.DistanceTo(from);
        // With distances 5, 3 and 3, the second unit replaces the first, and the third fails
        // because 3 is not below 3.
        if (distance >= nearestDistance || distance > range || unit.WillBeKilled()) continue;
        nearest = &unit;
        nearestDistance = distance;
    }
    return nearest;
}

std::vector<CombatUnit*> CombatManager::FindDistanceOrderedUnits(Vec3 from, int teamId, float range) const {
    const auto distance = [from](const CombatUnit* unit) { return unit->DistanceTo(from); };
    std::vector<CombatUnit*> units = GetUnits(teamId);
    std::erase_if(units, [&](const CombatUnit* unit) { return unit->WillBeKilled() || distance(unit) >= range; });
    // The sort is not stable, so units at equal distances may come in either order.
    std::ranges::sort(units, {}, distance);
    return units;
}

}  // namespace brindlemar
