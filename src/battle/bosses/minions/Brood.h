#pragma once

#include "engine/content/Template.h"

namespace brindlemar {

class CharacterModel;
class CombatUnit_BossSbire;
class PatternUnit;

/// The kind of minion that a unit brings into the fight, and how strong it is beside that unit's reference values.
class Brood {
public:
    void Describe(Fields& fields);

    /// One minion, which arrives at `place` from `origin`.
    void Summon(const PatternUnit& master, Vec3 origin, Vec3 place) const;
    /// Sends minions from their master to random lanes, each at an offset from it drawn in `xRange`.
    void SummonAround(const PatternUnit& master, int count, Vec2 xRange) const;

private:
    Template<CombatUnit_BossSbire> m_SbirePrefab;
    Template<CharacterModel> m_SbireModelPrefab;
    float m_SbireDamageFactor = 1;
    float m_SbireLifeFactor = 1;
    float m_SbireSpeedFactor = 1;
};

}  // namespace brindlemar
