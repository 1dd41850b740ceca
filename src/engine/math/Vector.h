#pragma once

#include <glm/glm.hpp>

namespace brindlemar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

/// X points right, y up and z away from the camera.
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Design pixels in one world unit, for art shown at its own size.
constexpr float kPixelsPerUnit = 128;

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Direction(Vec3 v);

Vec3 RotateAround(Vec3 v, Vec3 axis, float degrees);

/// The angle from the right direction to `v`, anticlockwise, in degrees within [-180, 180].
float AngleOf(Vec2 v);

/// Moves from one angle towards another by the short way round.
float LerpAngle(float fromDegrees, float toDegrees, float t);

/// An axis-aligned rectangle.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace brindlemar
