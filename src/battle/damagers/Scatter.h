#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

/// A random offset from a line of flight. Each range holds the least and the most, sideways and upwards.
Vec3 Scatter(Vec3 line, Vec2 xRange, Vec2 yRange);

}  // namespace brindlemar
