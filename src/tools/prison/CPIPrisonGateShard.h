#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class DebrisBody;

/// A piece of the broken gate, flung away and gone soon after.
class CPIPrisonGateShard : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();

private:
    Routine DestroyAfterDelay();

    Handle<DebrisBody> m_Rigidbody;
    float m_Delay = 1;
    Vec3 m_AroundAxis = kForward;
    Vec3 m_RefAxis = kUp;
    Vec2 m_AngleRange;
    Vec2 m_ForceRange;
    Vec2 m_AngularSpeedRange;
};

}  // namespace brindlemar
