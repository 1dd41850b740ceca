/*
 * Reads an enemy's authored fields, then checks the model list once it is filled, since an enemy
 * needs at least one look to wear.
 */
#include "foundation/data/worlds/EnemyData.h"

#include "battle/units/CharacterModel.h"
#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void EnemyData::Describe(Fields& fields) {
    fields("index", m_Index);
    fields("isBoss", m_IsBoss);
    fields("bossNameLocKey", m_BossNameLocKey);
    fields("enemyPrefab", m_EnemyPrefab);
    fields("modelPrefabs", m_ModelPrefabs);
    fields.Check("modelPrefabs", !m_ModelPrefabs.empty(), "needs a model");
}

}  // namespace brindlemar
