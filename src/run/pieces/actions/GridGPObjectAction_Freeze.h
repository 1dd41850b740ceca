#pragma once

#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Freezes every enemy. Cards can make the frost hurt them and heal the hero.
class GridGPObjectAction_Freeze : public GridGPObjectAction {
public:
    float EvaluateDamageLifePercent(const Estimate& estimate) const override;

private:
    void OnPlay(const FlowHit& hit) override;
};

}  // namespace brindlemar
