#include "foundation/utility/Upright.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneObject.h"

namespace brindlemar {

void Upright::StandUp() {
    const Vec3 across = Object().ToWorld().Vector({1, 0, 0});
    const float tilt = glm::degrees(std::atan2(across.y, across.x));
    // Parents are turned in the frame's routines, so this comes late, before the frame is drawn.
    if (tilt != 0) Object().SetAngle(Object().Angle() - tilt);
}

}  // namespace brindlemar
