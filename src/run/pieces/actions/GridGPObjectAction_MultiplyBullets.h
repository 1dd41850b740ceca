#pragma once

#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Multiplies the bullets that reach it. The extra ones skip the conveyor and fly at once, spread over the enemies.
class GridGPObjectAction_MultiplyBullets : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;

    float EvaluateBulletCount(const Estimate& estimate, float bullets, float multiplier) const override;

private:
    void OnPlay(const FlowHit& hit) override;

    int m_Multiplier = 1;
};

}  // namespace brindlemar
