/*
 * Adds the combat types to the registry that AllTypes passes round: the hero, enemies, bosses and
 * their minions, bullets and orbs. Each line names one class as a template argument, so a class
 * that is renamed stops the build until its line follows. A class that is left out still compiles,
 * and only the registry lacks it.
 */
#include "app/Types.h"
#include "battle/bosses/CombatUnit_BossCaveBug.h"
#include "battle/bosses/CombatUnit_BossCaveWorm.h"
#include "battle/bosses/CombatUnit_BossDevil.h"
#include "battle/bosses/CombatUnit_BossDino.h"
#include "battle/bosses/CombatUnit_BossEyeMonster.h"
#include "battle/bosses/CombatUnit_BossGolem.h"
#include "battle/bosses/CombatUnit_BossRider.h"
#include "battle/bosses/CombatUnit_BossRobot.h"
#include "battle/bosses/CombatUnit_BossSlime.h"
#include "battle/bosses/CombatUnit_BossTroll.h"
#include "battle/bosses/minions/CombatUnit_BossCaveBugSbire.h"
#include "battle/bosses/minions/CombatUnit_BossCaveWormSbire.h"
#include "battle/bosses/minions/CombatUnit_BossDevilSbire.h"
#include "battle/bosses/minions/CombatUnit_BossGolemSbire.h"
#include "battle/bosses/minions/CombatUnit_BossSlimeSbire.h"
#include "battle/damagers/CombatDamager_Bullet.h"
#include "battle/damagers/CombatDamager_DeterministicBullet.h"
#include "battle/hero/CombatUnit_Character.h"
#include "battle/orbs/PieceOrbs.h"
#include "battle/orbs/WeaponOrbs.h"
#include "battle/units/CharacterModel.h"
#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit_AttackEnemyBehaviour.h"
#include "battle/units/CombatUnit_AttackOnly.h"
#include "battle/units/CombatUnit_Enemy.h"
#include "battle/units/CombatUnit_MoveAttack.h"
#include "battle/units/CombatUnit_MoveBehaviour.h"
#include "battle/units/LifeBar.h"
#include "battle/units/UnitReactions.h"
#include "battle/weapons/CombatUnit_AttackCharacterBehaviour.h"

namespace brindlemar {

// A new combat class needs its header among the includes and a line in this list.
void AddBattleTypes(TypeRegistry& types) {
    types.Add<CombatDamager_Bullet>();
    types.Add<CombatDamager_DeterministicBullet>();
    types.Add<CombatUnit_Character>();
    types.Add<CharacterModel>();
    types.Add<CombatManager>();
    // This and CombatUnit_AttackCharacterBehaviour below are two classes with similar names and
    // headers in different folders, units and weapons. Each needs its own line.
    types.Add<CombatUnit_AttackEnemyBehaviour>();
    types.Add<CombatUnit_AttackOnly>();
    types.Add<CombatUnit_Enemy>();
    types.Add<CombatUnit_MoveBehaviour>();
    types.Add<LifeBar>();
    types.Add<UnitReactions>();
    types.Add<CombatUnit_AttackCharacterBehaviour>();

    // The ten bosses, each with a header of its own name in battle/bosses.
    types.Add<CombatUnit_BossCaveBug>();
    types.Add<CombatUnit_BossCaveWorm>();
    types.Add<CombatUnit_BossDevil>();
    types.Add<CombatUnit_BossDino>();
    types.Add<CombatUnit_BossEyeMonster>();
    types.Add<CombatUnit_BossGolem>();
    types.Add<CombatUnit_BossRider>();
    types.Add<CombatUnit_BossRobot>();
    types.Add<CombatUnit_BossSlime>();
    types.Add<CombatUnit_BossTroll>();
    // Five of the ten bosses have a matching Sbire class: CaveBug, CaveWorm, Devil, Golem and
    // Slime. Dino, EyeMonster, Rider, Robot and Troll have none in this list, so a new boss takes
    // a second line only when it brings such a class.
    types.Add<CombatUnit_BossCaveBugSbire>();
    types.Add<CombatUnit_BossCaveWormSbire>();
    types.Add<CombatUnit_BossDevilSbire>();
    types.Add<CombatUnit_BossGolemSbire>();
    types.Add<CombatUnit_BossSlimeSbire>();
    // No include is named after the BossOrb_ classes. Look for them by class name rather than by
    // file name.
    types.Add<BossOrb_BlockMalus>();
    types.Add<BossOrb_BlockToReserve>();
    types.Add<BossOrb_StunBlock>();
    types.Add<BossOrb_ShutdownWeapon>();
    types.Add<BossOrb_SlowWeapon>();
    // Its header is in battle/units, next to that of CombatUnit_AttackOnly, so it does not belong
    // to the bosses and orbs listed just above.
    types.Add<CombatUnit_MoveAttack>();
}

}  // namespace brindlemar
