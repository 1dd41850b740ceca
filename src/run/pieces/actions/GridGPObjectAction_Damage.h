#pragma once

#include "engine/content/Template.h"
#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

class CombatUnit;

/// Takes a share of its total life from every enemy; the share depends on the kind of enemy.
class GridGPObjectAction_Damage : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;

    float EvaluateDamageLifePercent(const Estimate& estimate) const override;

private:
    void OnPlay(const FlowHit& hit) override;
    void MakeDamage(CombatUnit& unit) const;

    std::vector<float> m_DamageLifePercents;
    Template<SceneObject> m_DamageEffectPrefab;
};

}  // namespace brindlemar
