#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

/// A scale, then a rotation, then a move.
struct Affine {
    glm::mat3 basis{1};
    Vec3 origin;

    /// The rotation is in degrees, applied about z, then x, then y.
    static Affine From(Vec3 position, Vec3 rotation, Vec3 scale);

    Vec3 Point(Vec3 local) const { return basis * local + origin; }
    Vec3 Vector(Vec3 local) const { return basis * local; }
    Affine operator*(const Affine& inner) const { return {basis * inner.basis, Point(inner.origin)}; }

    /// A transform that flattens space has no inverse; it then maps everything to the origin.
    Affine Inverse() const;
};

}  // namespace brindlemar
