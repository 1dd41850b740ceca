/*
 * Extends CombatUnit with damage visuals, shards and a weapon choice. Each override calls the base
 * version first and then adds the gate's own part, and the private methods run from those
 * overrides or from the events subscribed to.
 */
#pragma once

#include "battle/units/CombatUnit.h"
#include "run/GamePhase.h"

namespace brindlemar {

class CPIPrisonGateShard;
class CPISkinDeformation;

/// A gate on the hero's side that the enemies batter until it bursts. Z opens the weapon choice.
class CPIPrisonGate : public CombatUnit {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

    void TakeDamage(CombatUnit* from, float damage) override;
    void Die() override;

private:
    void OnGamePhaseChanged(GamePhase previous, GamePhase phase);
    void OnUnitKilled(const CombatUnit& unit) const;
    void OfferWeaponChoice();
    void ThrowShards() const;
    Routine Vanish();

    float m_Life = 1;
    std::vector<Handle<CPISkinDeformation>> m_Deformations;
    int m_ShardAmount = 0;
    std::vector<Template<CPIPrisonGateShard>> m_ShardPrefabs;
    Vec2 m_ShardXRange;
    Vec2 m_ShardYRange;
    float m_ShotRange = 0;
    Handle<SceneObject> m_Container;
    Template<SceneObject> m_DieFX;

    // Set by the first hit the gate survives and not cleared again, so the loop starts at most
    // once.
    bool m_IsPlayingHitLoop = false;
    Subscription m_Kills;
    Subscription m_WeaponChosen;
};

}  // namespace brindlemar
