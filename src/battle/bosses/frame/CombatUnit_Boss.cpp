/*
 * Ties a pattern-driven unit to the board's one boss bar, which is shown and filled at Init,
 * follows the unit's life, and is hidden at death. The base class does its part first in both Init
 * and Die. Derived bosses build their specials on the shared lap timer.
 */
#include "battle/bosses/frame/CombatUnit_Boss.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/Time.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/localization/Localization.h"
#include "foundation/remote/BalancingRecords.h"
#include "run/board/BottomGP.h"
#include "ui/boss/BossIntroView.h"
#include "ui/boss/BossView.h"

namespace brindlemar {

BossView& CombatUnit_Boss::Bar() {
    return BottomGP::Instance()->GetBossView();
}

SceneObject& CombatUnit_Boss::Board() {
    return BottomGP::Instance()->Object();
}

void CombatUnit_Boss::Init(Template<CharacterModel> model) {
    PatternUnit::Init(model);
    BossIntroView::Instance()->Show();
    Bar().SetEnabled(true);
    Bar().SetLife(1);
    Bar().EnableArmor(false);
    // Until this call the pattern is MOVE_TO_START_POS, which OnFrame ignores; WAIT lets the frame
    // start driving the boss.
    ChangePattern(PatternType::WAIT);
}

void CombatUnit_Boss::SetEnemyData(const EnemyData& data) {
    m_EnemyData = &data;
    Bar().SetBossName(GetTranslation(data.m_BossNameLocKey));
    SetSpeed(RemoteClasses::EnemyBalancing::GetConfig().enemySpeeds.front());
}

void CombatUnit_Boss::RefreshLife() {
    Bar().SetLife(GetLifePercent());
}

void CombatUnit_Boss::Shoot(Template<CombatDamager> bullet, Vec3 from, CombatUnit& hero, float damage) {
    bullet.SpawnAt(from)->Play(*this, hero, damage);
}

bool CombatUnit_Boss::Lap(double& lastTime, float period) {
    // The new lap counts from now, not from when it fell due: with a period of 5 and a last time
    // of 10, a check at 15.2 passes, and the next passes after 20.2.
    if (Time::Exact() - lastTime <= period) return false;
    lastTime = Time::Exact();
    return true;
}

void CombatUnit_Boss::Die() {
    PatternUnit::Die();
    Bar().SetEnabled(false);
}

}  // namespace brindlemar
