#include "app/Types.h"
#include "battle/damagers/CombatDamager_Bullet.h"
#include "battle/damagers/CombatDamager_DeterministicBullet.h"
#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CharacterModel.h"
#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit_AttackEnemyBehaviour.h"
#include "battle/units/CombatUnit_AttackOnly.h"
#include "battle/units/CombatUnit_Enemy.h"
#include "battle/units/CombatUnit_MoveBehaviour.h"
#include "battle/units/LifeBar.h"
#include "battle/units/UnitReactions.h"
#include "battle/weapons/CombatUnit_AttackCharacterBehaviour.h"

namespace brindlemar {

void AddBattleTypes(TypeRegistry& types) {
    types.Add<CombatDamager_Bullet>();
    types.Add<CombatDamager_DeterministicBullet>();
    types.Add<CombatUnit_Character>();
    types.Add<CharacterModel>();
    types.Add<CombatManager>();
    types.Add<CombatUnit_AttackEnemyBehaviour>();
    types.Add<CombatUnit_AttackOnly>();
    types.Add<CombatUnit_Enemy>();
    types.Add<CombatUnit_MoveBehaviour>();
    types.Add<LifeBar>();
    types.Add<UnitReactions>();
    types.Add<CombatUnit_AttackCharacterBehaviour>();
}

}  // namespace brindlemar
