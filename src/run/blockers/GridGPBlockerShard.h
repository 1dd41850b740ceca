#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class DebrisBody;

/// A chip of an opened blocker, which flies off and is gone.
class GridGPBlockerShard : public Component {
public:
    void Describe(Fields& fields) override;

    void Play() { Run(Fly()); }

private:
    Routine Fly();

    Handle<DebrisBody> m_Rigidbody;
    Vec2 m_VelocityRange;
    Vec2 m_AngularVelocityRange;
    float m_Duration = 0;
};

}  // namespace brindlemar
