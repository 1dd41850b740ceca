#pragma once

#include "engine/content/Template.h"
#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Heals a wounded hero by a share of the running wave's healing base.
class GridGPObjectAction_RegenLife : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

private:
    void OnPlay(const FlowHit& hit) override;
    void ComputeLifeOffset();

    float m_LifePercent = 0;
    Template<SceneObject> m_RegenEffectPrefab;
    float m_LifeOffset = 0;
};

}  // namespace brindlemar
