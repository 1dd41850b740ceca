#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// A searchlight that sweeps to and fro for ever.
class CPIPrisonSpot : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override { Run(Sweep()); }

private:
    Routine Sweep();

    Vec3 m_AroundAxis = kForward;
    Vec2 m_AngleRange;
    float m_Duration = 1;
    Curve m_Curve;
};

}  // namespace brindlemar
