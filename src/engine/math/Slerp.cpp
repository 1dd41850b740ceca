/*
 * Turns the direction and blends the length separately.
 */
#include "engine/math/Slerp.h"

#include "engine/math/Numbers.h"

namespace brindlemar {

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Direction(from);
    const Vec3 end = Direction(to);
    const Vec3 axis = Direction(glm::cross(start, end));
    // Without an axis there is no plane to turn in. From `t` = 1 on, the path is straight too.
    if (axis == Vec3(0) || t >= 1) return Lerp(from, to, t);
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(start, end), -1.f, 1.f)));
    return RotateAround(start, axis, degrees * t) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace brindlemar
