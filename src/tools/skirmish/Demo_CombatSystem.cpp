/*
 * Prepares two teams from the content and starts them against each other on Space. The start fills
 * the pools, then gives each fighter its figure, life bars and stats under its team's id. Space
 * may be pressed repeatedly, since it starts only the units that are not playing.
 */
#include "tools/skirmish/Demo_CombatSystem.h"

#include "battle/units/CharacterModel.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "battle/units/LifeBar.h"
#include "battle/units/Teams.h"
#include "engine/Input.h"
#include "engine/content/Fields.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {

void Demo_CombatSystem::Fighter::Describe(Fields& fields) {
    fields("unit", m_Unit);
    fields.Optional("model", m_Model);
    fields("life", m_Life);
    fields("damage", m_Damage);
    fields("attackFrequency", m_AttackFrequency);
}

// The fighter must have its unit by now, with an attack behaviour on the same object: life goes to
// the unit, while damage and frequency go to that behaviour.
void Demo_CombatSystem::Fighter::Equip(int teamId) const {
    // Without a model the unit is not initialised here and keeps the figure it has.
    if (m_Model) m_Unit->Init(m_Model);
    for (LifeBar* bar : m_Unit->Object().GetAllBelow<LifeBar>()) bar->Reset(teamId);
    m_Unit->SendStatModifier("TotalLife", m_Life, ModifierType::OVERRIDE);

    const Handle<CombatUnit_AttackBehaviour> attack = m_Unit->Object().Get<CombatUnit_AttackBehaviour>();
    attack->SendStatModifier("Damage", m_Damage, ModifierType::OVERRIDE);
    attack->SendStatModifier("AttackFrequency", m_AttackFrequency, ModifierType::OVERRIDE);
}

void Demo_CombatSystem::Fighter::Play(int teamId, int enemyTeamId) const {
    // An empty handle is skipped, and a unit in the middle of a fight is not started afresh by
    // another press.
    if (m_Unit && !m_Unit->IsPlaying()) m_Unit->Play(teamId, enemyTeamId, {}, {});
}

void Demo_CombatSystem::Describe(Fields& fields) {
    fields("allyTeam", m_AllyTeam);
    fields("enemyTeam", m_EnemyTeam);
}

void Demo_CombatSystem::OnStart() {
    PoolingManager::Instance()->PrewarmInGamePools();
    for (const Fighter& fighter : m_AllyTeam) fighter.Equip(kHeroTeam);
    for (const Fighter& fighter : m_EnemyTeam) fighter.Equip(kEnemyTeam);
}

void Demo_CombatSystem::OnFrame() {
    if (!Input::WasKeyPressed("Space")) return;
    // The two ids change places between these loops, so that each team has the other as its enemy.
    for (const Fighter& fighter : m_AllyTeam) fighter.Play(kHeroTeam, kEnemyTeam);
    for (const Fighter& fighter : m_EnemyTeam) fighter.Play(kEnemyTeam, kHeroTeam);
}

}  // namespace brindlemar
