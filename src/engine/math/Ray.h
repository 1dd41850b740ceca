#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace brindlemar {

struct Plane {
    Vec3 point;
    Vec3 normal;
};

/// Distances along a ray are counted in lengths of its direction.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// Nothing when the ray runs parallel to the plane or away from it.
    std::optional<Vec3> Intersect(const Plane& plane) const;

    /// How far ahead it enters an axis-aligned box. A ray that starts inside never does.
    std::optional<float> DistanceToBox(Vec3 center, Vec3 size) const;
};

}  // namespace brindlemar
