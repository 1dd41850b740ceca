/*
 * Enrols the worm in the wave as part of its Init, and adds an optional effect to its death.
 */
#include "battle/bosses/minions/CombatUnit_BossCaveWormSbire.h"

#include "engine/content/Fields.h"
#include "run/GameManager.h"

namespace brindlemar {

void CombatUnit_BossCaveWormSbire::Describe(Fields& fields) {
    LeapingSbire::Describe(fields);
    fields.Optional("deathFX", m_DeathFX);
}

void CombatUnit_BossCaveWormSbire::Init(Template<CharacterModel> model) {
    LeapingSbire::Init(model);
    GameManager::Instance()->AddEnemyToWave(*this);
}

void CombatUnit_BossCaveWormSbire::Die() {
    // Spawned before the inherited death, which sets the unit's removal going.
    if (m_DeathFX) m_DeathFX.SpawnAt(GetCenter());
    LeapingSbire::Die();
}

}  // namespace brindlemar
