/*
 * Direction and angle helpers, in degrees outside and radians within; `RotateAround` accepts an
 * axis of other than unit length because it passes it through `Direction`.
 */
#include "engine/math/Vector.h"

#include <cmath>

namespace brindlemar {

Vec3 Direction(Vec3 v) {
    constexpr float kShortest = 0.00001f;
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vec3{};
}

Vec3 RotateAround(Vec3 v, Vec3 axis, float degrees) {
    const Vec3 unit = Direction(axis);
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return v * cosine + glm::cross(unit, v) * sine + unit * glm::dot(unit, v) * (1 - cosine);
}

float AngleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

float LerpAngle(float fromDegrees, float toDegrees, float t) {
    // From 350 to 10 the remainder of -340 is 20, so halfway gives 360: the result isn't wrapped.
    return fromDegrees + std::remainder(toDegrees - fromDegrees, 360.f) * t;
}

}  // namespace brindlemar
