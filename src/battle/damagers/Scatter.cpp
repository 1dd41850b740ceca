/*
 * Rolls a random offset across a line of flight and along the up axis, or returns zero when both
 * ranges are zero.
 */
#include "battle/damagers/Scatter.h"

#include "engine/Random.h"

namespace brindlemar {

Vec3 Scatter(Vec3 line, Vec2 xRange, Vec2 yRange) {
    if (xRange == Vec2(0) && yRange == Vec2(0)) return Vec3(0);
    const float sideways = Random::Range(xRange);
    const float upwards = Random::Range(yRange);
    return glm::cross(Direction(line), kUp) * sideways + kUp * upwards;
}

}  // namespace brindlemar
