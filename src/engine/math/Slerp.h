#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

/// Swings from one point to another around the origin, while the distance from the origin changes evenly. Points that
/// are in line with the origin are joined straight.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

}  // namespace brindlemar
