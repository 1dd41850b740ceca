/*
 * Adds a life bar and a count of pending damage to the pattern unit. The count lives in m_Stats:
 * SendStatModifier changes it, TakeDamage settles it, and WillBeKilled reads it.
 */
#include "battle/bosses/minions/CombatUnit_BossSbire.h"

#include "battle/units/CharacterModel.h"
#include "battle/units/PendingDamage.h"

namespace brindlemar {

void CombatUnit_BossSbire::Init(Template<CharacterModel> model) {
    PatternUnit::Init(model);
    // Follows the base Init because it dereferences m_Model.
    m_LifeBar.Attach(*this, *m_Model, kEnemyTeam);
}

void CombatUnit_BossSbire::StartFighting() {
    Play(kEnemyTeam, kHeroTeam, {}, {});
    ChangePattern(PatternType::WAIT);
}

void CombatUnit_BossSbire::TakeDamage(CombatUnit* from, float damage) {
    // Settled even when the base class then drops the damage, so that a blow which has landed does
    // not stay pending.
    PendingDamage::Settle(m_Stats, damage);
    PatternUnit::TakeDamage(from, damage);
}

bool CombatUnit_BossSbire::WillBeKilled() const {
    return PendingDamage::Dooms(m_Stats);
}

void CombatUnit_BossSbire::Die() {
    PatternUnit::Die();
    m_LifeBar.SetVisible(false);
}

void CombatUnit_BossSbire::Destroy() {
    m_LifeBar.Release();
    PatternUnit::Destroy();
}

void CombatUnit_BossSbire::SendStatModifier(std::string_view key, float value, ModifierType type) {
    PatternUnit::SendStatModifier(key, value, type);
    if (key == PendingDamage::kKey) PendingDamage::Apply(m_Stats, value, type);
}

}  // namespace brindlemar
