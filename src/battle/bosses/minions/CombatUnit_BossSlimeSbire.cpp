/*
 * Runs a slime minion from its entry into the wave to its death. Landing starts a timed
 * invulnerability alongside the fight, and dying summons the next generation, if one is set,
 * before the base class handles the death.
 */
#include "battle/bosses/minions/CombatUnit_BossSlimeSbire.h"

#include "engine/content/Fields.h"
#include "run/GameManager.h"

namespace brindlemar {

void CombatUnit_BossSlimeSbire::Describe(Fields& fields) {
    LeapingSbire::Describe(fields);
    fields("split", m_Split);
    fields("invulDuration", m_InvulDuration);
    fields.Optional("invulFX", m_InvulFX);
    fields("deathEffect", m_DeathEffect);
}

void CombatUnit_BossSlimeSbire::Init(Template<CharacterModel> model) {
    LeapingSbire::Init(model);
    GameManager::Instance()->AddEnemyToWave(*this);
}

void CombatUnit_BossSlimeSbire::OnLanded() {
    Run(StayInvulnerable());
    LeapingSbire::OnLanded();
}

Routine CombatUnit_BossSlimeSbire::StayInvulnerable() {
    BeginInvulnerability(m_InvulFX);
    co_await GameSeconds(m_InvulDuration);
    EndInvulnerability();
}

void CombatUnit_BossSlimeSbire::Die() {
    // Comes ahead of the base Die so that the brood is summoned around a slime that has not yet
    // gone through its death.
    if (m_Split) m_Split->SummonSbires(*this);
    m_DeathEffect.PlayEffect();
    LeapingSbire::Die();
}

}  // namespace brindlemar
