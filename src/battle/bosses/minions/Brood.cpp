/*
 * Spawns minions and derives their strength from their master. SummonAround draws the places and
 * sends each minion through Summon, which starts from the master's reference values, so the
 * master's own factors do not carry over.
 */
#include "battle/bosses/minions/Brood.h"

#include "battle/bosses/minions/CombatUnit_BossSbire.h"
#include "battle/units/CharacterModel.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/records/LaneSpawn.h"
#include "run/GameManager.h"

namespace brindlemar {

void Brood::Describe(Fields& fields) {
    fields("sbirePrefab", m_SbirePrefab);
    fields("sbireModelPrefab", m_SbireModelPrefab);
    fields("sbireDamageFactor", m_SbireDamageFactor);
    fields("sbireLifeFactor", m_SbireLifeFactor);
    fields("sbireSpeedFactor", m_SbireSpeedFactor);
}

void Brood::Summon(const PatternUnit& master, Vec3 origin, Vec3 place) const {
    CombatUnit_BossSbire& sbire = *m_SbirePrefab.SpawnAt(place);
    sbire.Init(m_SbireModelPrefab);
    // A master's reference of 40 with a factor of 0.5 gives the minion a reference of 20, which
    // its own damage factor then multiplies.
    sbire.SetDamage(master.GetRefDamage() * m_SbireDamageFactor);
    sbire.SetLife(master.GetRefLife() * m_SbireLifeFactor);
    sbire.SetSpeed(master.GetRefSpeed() * m_SbireSpeedFactor);
    // Arrive comes last because it can put the minion into the fight at once, and its stats must
    // be set by then.
    sbire.Arrive(origin, place);
}

void Brood::SummonAround(const PatternUnit& master, int count, Vec2 xRange) const {
    const Vec3 origin = master.Object().Position();
    const LaneSpawn& lanes = GameManager::Instance()->GetEnemyLaneSpawn();
    // The master stands where the middle lane would be, so that minions further back are drawn behind it.
    const float depth = origin.z - lanes.TransformMidPos(Vec3(0)).z;
    for (int i = 0; i < count; ++i) {
        // A draw of -2 beside a master at x 6 passes 4 to the lane transform.
        Summon(master, origin, lanes.TransformRandomPos({origin.x + Random::Range(xRange), origin.y, depth}));
    }
}

}  // namespace brindlemar
