/*
 * Raises the flow's count by the extra bullets and fires those straight at the enemies in range.
 */
#include "run/pieces/actions/GridGPObjectAction_MultiplyBullets.h"

#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {

void GridGPObjectAction_MultiplyBullets::Describe(Fields& fields) {
    fields("multiplier", m_Multiplier);
}

float GridGPObjectAction_MultiplyBullets::EvaluateBulletCount(const Estimate& estimate, float bullets,
                                                              float multiplier) const {
    return bullets * (m_Multiplier - 1) * multiplier / estimate.countToPlay;
}

void GridGPObjectAction_MultiplyBullets::OnPlay(const FlowHit& hit) {
    if (hit.bulletCount <= 0) return;
    // The bullets that arrived are in the count already, hence the minus 1: 5 bullets at
    // m_Multiplier 3 and a hit multiplier of 2 bring 5 * 4 = 20 extra.
    const int extra = SaturatingMultiply(hit.bulletCount, hit.multiplier * (m_Multiplier - 1));
    // Comes before the search for targets, so the count grows even when nobody is in range.
    hit.bulletCount = SaturatingAdd(hit.bulletCount, extra);

    const std::vector<CombatUnit*> targets = CombatManager::Instance()->FindDistanceOrderedUnits(
        hit.weapon.Object().Position(), kEnemyTeam, hit.weapon.GetRange());
    if (targets.empty()) return;
    // Goes round the targets in turn: 20 bullets over 3 of them fall as 7, 7 and 6.
    for (int i = 0; i < extra; ++i) hit.weapon.CreateDamager(*targets[i % Count(targets)]);
}

}  // namespace brindlemar
