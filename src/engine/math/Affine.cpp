/*
 * Builds a transform from position, angles and scale, and inverts one.
 */
#include "engine/math/Affine.h"

#include <cmath>

namespace brindlemar {

Affine Affine::From(Vec3 position, Vec3 rotation, Vec3 scale) {
    Affine result{{scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z}, position};
    if (rotation.z != 0) {
        const float cosine = std::cos(glm::radians(rotation.z));
        const float sine = std::sin(glm::radians(rotation.z));
        // The columns are the turned and scaled axes: 90 degrees about z with a scale.x of 2 sends
        // the x axis to about (0, 2, 0).
        result.basis[0] = Vec3{cosine, sine, 0} * scale.x;
        result.basis[1] = Vec3{-sine, cosine, 0} * scale.y;
    }
    if (rotation.x != 0 || rotation.y != 0) {
        for (int axis = 0; axis < 3; ++axis) {
            result.basis[axis] = RotateAround(RotateAround(result.basis[axis], kRight, rotation.x), kUp, rotation.y);
        }
    }
    return result;
}

Affine Affine::Inverse() const {
    if (glm::determinant(basis) == 0) return {glm::mat3{0}, {}};
    const glm::mat3 inverse = glm::inverse(basis);
    // Solving p = basis * l + origin for l gives inverse * p - inverse * origin.
    return {inverse, -(inverse * origin)};
}

}  // namespace brindlemar
