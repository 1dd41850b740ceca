/*
 * Passes each stat change of an ordinary enemy on to the base classes, to the attack component
 * and, for its own key, to the tally of pending damage. Projectiles raise that tally and
 * `TakeDamage` lowers it, which lets `WillBeKilled` answer before the blows have landed.
 */
#include "battle/units/CombatUnit_Enemy.h"

#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "battle/units/PendingDamage.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/remote/BalancingRecords.h"

namespace brindlemar {

void CombatUnit_Enemy::Describe(Fields& fields) {
    CombatUnit_MoveAttack::Describe(fields);
    m_StatusVisuals.DescribePools(fields);
    fields("baseAttackFrequency", m_BaseAttackFrequency);
}

void CombatUnit_Enemy::Init(Template<CharacterModel> model) {
    CombatUnit_MoveAttack::Init(model);
    SendStatModifier("AttackFrequency", m_BaseAttackFrequency, ModifierType::OVERRIDE);
}

void CombatUnit_Enemy::SetEnemyData(const EnemyData& data) {
    // Only the address is kept, so the data must outlive the unit. The speed below replaces the
    // base speed that `Init` sends, so this call has to come after `Init`.
    m_EnemyData = &data;
    SendStatModifier("Speed", ClampedAt(RemoteClasses::EnemyBalancing::GetConfig().enemySpeeds, data.m_Index),
                     ModifierType::OVERRIDE);
}

void CombatUnit_Enemy::TakeDamage(CombatUnit* from, float damage) {
    // Settled even when the check below turns the blow away. Otherwise a projectile that has
    // landed would still count as flying.
    PendingDamage::Settle(m_Stats, damage);
    if (CheckMainCharacter()) CombatUnit_MoveAttack::TakeDamage(from, damage);
}

bool CombatUnit_Enemy::WillBeKilled() const {
    return PendingDamage::Dooms(m_Stats);
}

void CombatUnit_Enemy::SendStatModifier(std::string_view key, float value, ModifierType type) {
    CombatUnit_MoveAttack::SendStatModifier(key, value, type);
    m_Attack->SendStatModifier(key, value, type);
    if (key == PendingDamage::kKey) PendingDamage::Apply(m_Stats, value, type);
}

}  // namespace brindlemar
