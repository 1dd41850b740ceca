#pragma once

#include "battle/units/CombatUnit_MoveAttack.h"
#include "battle/units/IEnemy.h"

namespace brindlemar {

/// An ordinary enemy of a wave. It walks at the speed of its kind and keeps count of the projectiles flying at it.
class CombatUnit_Enemy : public CombatUnit_MoveAttack, public IEnemy {
public:
    void Describe(Fields& fields) override;

    void Init(Template<CharacterModel> model) override;
    void TakeDamage(CombatUnit* from, float damage) override;
    bool WillBeKilled() const override;
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

    const EnemyData* GetEnemyData() const override { return m_EnemyData; }
    void SetEnemyData(const EnemyData& data) override;
    void SetLife(float life) override { SendStatModifier("TotalLife", life, ModifierType::OVERRIDE); }
    void SetDamage(float damage) override { SendStatModifier("Damage", damage, ModifierType::OVERRIDE); }

private:
    float m_BaseAttackFrequency = 1;
    const EnemyData* m_EnemyData = nullptr;
};

}  // namespace brindlemar
