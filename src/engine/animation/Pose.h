#pragma once

#include "engine/math/Affine.h"

namespace brindlemar {

/// How far a limb or an object is from how it was drawn.
struct Pose {
    Vec2 offset;
    /// Anticlockwise, in degrees.
    float angle = 0;
    Vec2 scale{1};
    float opacity = 1;
    /// How far it is washed out to white.
    float flash = 0;

    static Pose Blend(const Pose& from, const Pose& to, float t);

    Pose Mirrored() const { return {{-offset.x, offset.y}, -angle, scale, opacity, flash}; }

    /// Turns and scales about `pivot`, then moves by the offset in lengths of `unit`.
    Affine About(Vec2 pivot, float unit) const;
};

}  // namespace brindlemar
