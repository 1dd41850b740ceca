/*
 * Mixes two poses and turns a pose into a transform.
 */
#include "engine/animation/Pose.h"

#include "engine/math/Numbers.h"

namespace brindlemar {

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.offset, to.offset, t), LerpAngle(from.angle, to.angle, t), Lerp(from.scale, to.scale, t),
            Lerp(from.opacity, to.opacity, t), Lerp(from.flash, to.flash, t)};
}

Affine Pose::About(Vec2 pivot, float unit) const {
    Affine moved = Affine::From({pivot + offset * unit, 0}, {0, 0, angle}, {scale, 1});
    // Takes the turned pivot back out, so that the pivot itself moves only by the offset.
    moved.origin -= moved.Vector({pivot, 0});
    return moved;
}

}  // namespace brindlemar
