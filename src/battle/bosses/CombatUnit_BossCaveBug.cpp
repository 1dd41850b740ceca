/*
 * A boss that brings its escort into play as it enters the fight itself, then fires a single
 * bullet at the hero for each attack. The frame class decides when to attack.
 */
#include "battle/bosses/CombatUnit_BossCaveBug.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CombatUnit_BossCaveBug::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("bulletPrefab", m_BulletPrefab);
    m_Escort.Describe(fields);
    fields("sbireCount", m_SbireCount);
    fields("sbireXRange", m_SbireXRange);
}

void CombatUnit_BossCaveBug::Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler) {
    // The handlers are moved into the base call, so they must not be used after this line.
    CombatUnit_Boss::Play(teamId, enemyTeamId, std::move(damageHandler), std::move(deathHandler));
    m_Escort.SummonAround(*this, m_SbireCount, m_SbireXRange);
}

void CombatUnit_BossCaveBug::Attack(CombatUnit& hero) {
    // One bullet carries the whole Damage stat; nothing is split.
    Shoot(m_BulletPrefab, Object().Position(), hero, GetStat("Damage"));
}

}  // namespace brindlemar
