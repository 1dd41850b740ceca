/*
 * Moves the boulder from its origin to its place, then registers it as a unit. Arrive never calls
 * StartFighting, so the pattern stays at MOVE_TO_START_POS until death and the frame does not
 * drive it.
 */
#include "battle/bosses/minions/CombatUnit_BossGolemSbire.h"

#include "battle/units/CombatManager.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void CombatUnit_BossGolemSbire::Describe(Fields& fields) {
    CombatUnit_BossSbire::Describe(fields);
    fields("fallDuration", m_FallDuration);
    fields("fallHitEffect", m_FallHitEffect);
}

void CombatUnit_BossGolemSbire::Arrive(Vec3 origin, Vec3 place) {
    Play(kEnemyTeam, kHeroTeam, {}, {});
    Run(PlayFall(origin, place));
}

Routine CombatUnit_BossGolemSbire::PlayFall(Vec3 from, Vec3 to) {
    // The lambda may capture by reference because both parameters are copies held in the routine's
    // own frame.
    co_await OverGameTime(m_FallDuration, [&](float t) { Object().SetPosition(Lerp(from, to, t)); });
    m_FallHitEffect.PlayEffect();
    CombatManager::Instance()->RegisterUnit(*this);
}

void CombatUnit_BossGolemSbire::Die() {
    CombatUnit_BossSbire::Die();
    Destroy();
}

}  // namespace brindlemar
