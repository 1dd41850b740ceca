#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brindlemar {

/// A small convex textured shape that can be cut along straight lines: clipping, partial fills and repeating
/// textures are all done this way, so none of them costs a draw call.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    Polygon(std::initializer_list<Corner> corners) {
        for (const Corner& corner : corners) Add(corner);
    }

    std::span<Corner> Corners() { return {m_Corners.data(), m_Count}; }
    bool IsEmpty() const { return m_Count < 3; }

    /// Keeps the side of the line through `point` that `normal` points to. `measure` is the position or the uv.
    void Cut(Vec2 Corner::*measure, Vec2 point, Vec2 normal);
    void CutTo(Vec2 Corner::*measure, const Bounds& bounds);

private:
    /// Each cut adds a corner at most, and nothing is cut more than eight times.
    static constexpr std::size_t kMaxCorners = 12;

    void Add(const Corner& corner) {
        if (m_Count < kMaxCorners) m_Corners[m_Count++] = corner;
    }

    std::array<Corner, kMaxCorners> m_Corners;
    std::size_t m_Count = 0;
};

}  // namespace brindlemar
