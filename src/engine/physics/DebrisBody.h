#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Lets its object fly, spin and fall in game time. It collides with nothing.
class DebrisBody : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// In world units a second.
    void SetVelocity(Vec3 velocity) { m_Velocity = velocity; }
    /// In degrees a second about x, y and z.
    void SetSpin(Vec3 spin) { m_Spin = spin; }

private:
    Vec3 m_Velocity;
    Vec3 m_Spin;
    float m_Gravity = 25;
};

}  // namespace brindlemar
