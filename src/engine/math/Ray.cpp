/*
 * Finds where a ray meets a plane or an axis-aligned box, measuring in lengths of its direction,
 * which need not be a unit vector.
 */
#include "engine/math/Ray.h"

#include <algorithm>
#include <limits>

namespace brindlemar {
namespace {

constexpr float kParallel = 1e-6f;

}  // namespace

std::optional<Vec3> Ray::Intersect(const Plane& plane) const {
    const float approach = glm::dot(direction, plane.normal);
    if (std::abs(approach) < kParallel) return std::nullopt;
    const float distance = glm::dot(plane.point - origin, plane.normal) / approach;
    if (distance <= 0) return std::nullopt;
    return At(distance);
}

std::optional<float> Ray::DistanceToBox(Vec3 center, Vec3 size) const {
    const Vec3 toCenter = center - origin;
    const Vec3 half = glm::abs(size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            // Parallel to these two faces, the ray can hit only if it already runs between them.
            if (std::abs(toCenter[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float middle = toCenter[axis] / direction[axis];
        const float reach = half[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    // The ray is inside while it is between all three pairs of faces, from the last entry to the
    // first exit. Entries at 4 and 2 with exits at 6 and 3 miss, since 4 > 3.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

}  // namespace brindlemar
