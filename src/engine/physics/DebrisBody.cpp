#include "engine/physics/DebrisBody.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void DebrisBody::Describe(Fields& fields) {
    fields("gravity", m_Gravity);
}

void DebrisBody::OnFrame() {
    const float delta = Time::Delta();
    const Vec3 gained = -kUp * m_Gravity * delta;
    // Moving at the frame's mean velocity gives the same arc at any frame rate.
    Object().SetPosition(Object().Position() + (m_Velocity + gained * 0.5f) * delta);
    Object().SetLocalRotation(Object().LocalRotation() + m_Spin * delta);
    m_Velocity += gained;
}

}  // namespace brindlemar
