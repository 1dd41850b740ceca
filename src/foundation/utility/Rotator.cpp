/*
 * Advances the object's local angles each frame by speed times the chosen clock's step.
 */
#include "foundation/utility/Rotator.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void Rotator::Describe(Fields& fields) {
    fields("rotationSpeed", m_RotationSpeed);
    fields("clock", m_Clock);
}

void Rotator::OnFrame() {
    const Vec3 turned = Object().LocalRotation() + m_RotationSpeed * Time::Delta(m_Clock);
    // Wrapping keeps the angles from growing without end; glm::mod also brings -10 round to 350.
    Object().SetLocalRotation(glm::mod(turned, 360.f));
}

}  // namespace brindlemar
