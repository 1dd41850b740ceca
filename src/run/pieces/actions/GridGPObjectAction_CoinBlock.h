#pragma once

#include "engine/content/Template.h"
#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Pays in-level currency. Cards can make it pay double, add bullets, or now and then blast every enemy.
class GridGPObjectAction_CoinBlock : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;

    float EvaluateBulletCount(const Estimate& estimate, float bullets, float multiplier) const override;
    float EvaluateDamageLifePercent(const Estimate& estimate) const override;

private:
    void OnPlay(const FlowHit& hit) override;
    void CountTowardsBlast(float lifeFraction, int hits);

    int m_CurrencyAmount = 0;
    Template<SceneObject> m_DoubleRewardFX;
    int m_HitCount = 0;
};

}  // namespace brindlemar
