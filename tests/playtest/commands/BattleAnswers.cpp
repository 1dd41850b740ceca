/*
 * Answers `units` with the class, team and life of each unit the CombatManager lists, heroes first
 * and then enemies; while there is no manager the answer is an empty array.
 */
#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "playtest/Command.h"

namespace brindlemar {
namespace {

const LookAnswer kUnits("units", [] {
    Json units = Json::array();
    const CombatManager* registry = CombatManager::Instance();
    if (!registry) return units;
    for (const int team : {kHeroTeam, kEnemyTeam}) {
        for (const CombatUnit* unit : registry->GetUnits(team)) {
            units.push_back({{"class", unit->Type().name}, {"team", team}, {"life", unit->GetStat("Life")}});
        }
    }
    return units;
});

}  // namespace
}  // namespace brindlemar
