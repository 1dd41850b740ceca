/*
 * Hits every enemy for a share of its total life, looked up by the index in its enemy data.
 */
#include "run/pieces/actions/GridGPObjectAction_Damage.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/IEnemy.h"
#include "battle/units/Teams.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/worlds/EnemyData.h"
#include "platform/Log.h"

namespace brindlemar {

void GridGPObjectAction_Damage::Describe(Fields& fields) {
    fields("damageLifePercents", m_DamageLifePercents);
    // The estimate reads the first and the last entry, which an empty list does not have.
    fields.Check("damageLifePercents", !m_DamageLifePercents.empty(), "needs an entry");
    fields.Optional("damageEffectPrefab", m_DamageEffectPrefab);
}

// Takes the middle of the first and the last share, whatever enemies are about: 0.3 and 0.1 count
// as 0.2.
float GridGPObjectAction_Damage::EvaluateDamageLifePercent(const Estimate& estimate) const {
    return (m_DamageLifePercents.front() + m_DamageLifePercents.back()) * 0.5f / estimate.countToPlay;
}

void GridGPObjectAction_Damage::OnPlay(const FlowHit&) {
    for (CombatUnit* unit : CombatManager::Instance()->GetUnits(kEnemyTeam)) MakeDamage(*unit);
}

void GridGPObjectAction_Damage::MakeDamage(CombatUnit& unit) const {
    const auto* enemy = dynamic_cast<const IEnemy*>(&unit);
    // A unit that is no IEnemy, or has no enemy data, counts as kind 0.
    const int kind = enemy && enemy->GetEnemyData() ? enemy->GetEnemyData()->m_Index : 0;
    // This only warns: the damage below is still dealt, with the index held to the list.
    if (kind >= Count(m_DamageLifePercents)) {
        Log::Warning("[GridGPObjectAction_Damage] MakeDamage => EnemyIndex is out of range, {}", kind);
    }
    unit.TakeDamage(nullptr, unit.GetStat("TotalLife") * ClampedAt(m_DamageLifePercents, kind));
    if (m_DamageEffectPrefab) m_DamageEffectPrefab.SpawnAt(unit.Object().Position());
}

}  // namespace brindlemar
