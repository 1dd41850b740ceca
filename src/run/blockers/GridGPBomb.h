#pragma once

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {

class GridGPBombData;
class Label;

/// Dropped on a free cell by a boss. It counts down, then weakens or destroys the pieces around it.
class GridGPBomb : public GridGPEntity {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void SetData(const GridGPEntityData* data) override;
    /// It must have its data and cover a cell.
    void PlayCountdown() { Run(CountDown()); }
    /// Leaves the board without exploding.
    void StopAndDestroy();

private:
    Routine CountDown();
    Routine PulseOutline();
    void Explode();

    Handle<Label> m_CountdownText;
    Handle<Painted> m_OutlineEffect;
    float m_OutlineDuration = 0;
    float m_OutlineScaleFactor = 1;
    Curve m_OutlineCurve;
    Template<SceneObject> m_ExplosionFX;
    const GridGPBombData* m_Data = nullptr;
};

}  // namespace brindlemar
