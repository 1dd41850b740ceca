#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brindlemar {

/// Triangles built at run time. Both of their faces show.
struct Mesh {
    struct Point {
        Vec3 position;
        /// (0, 0) is the sprite's bottom left and (1, 1) its top right; beyond them it repeats.
        Vec2 uv;
        Color color;
    };

    std::vector<Point> points;
    /// Three indices of `points` for each triangle.
    std::vector<int> triangles;
};

}  // namespace brindlemar
