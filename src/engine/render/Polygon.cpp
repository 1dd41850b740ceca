/*
 * Cuts a convex polygon along lines, measured by position or by uv, while the other values of each
 * new corner are interpolated to match. CutTo makes up to four such cuts, one for each side of a
 * rectangle.
 */
#include "engine/render/Polygon.h"

#include <algorithm>

#include "engine/math/Numbers.h"

namespace brindlemar {

void Polygon::Cut(Vec2 Corner::*measure, Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.*measure - point, normal); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept{};
    for (std::size_t i = 0; i < m_Count; ++i) {
        const Corner& from = m_Corners[i];
        const Corner& to = m_Corners[(i + 1) % m_Count];
        // A corner exactly on the line is not kept here, but comes back as the crossing point of
        // its edge with t = 0.
        if (depth(from) > 0) kept.Add(from);
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // Depths 3 and -1 give t = 0.75. Just one of the two is above zero, so the divisor cannot
        // be zero.
        const float t = depth(from) / (depth(from) - depth(to));
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    *this = kept;
}

void Polygon::CutTo(Vec2 Corner::*measure, const Bounds& bounds) {
    const auto isInside = [&](const Corner& corner) {
        return glm::clamp(corner.*measure, bounds.min, bounds.max) == corner.*measure;
    };
    if (!bounds.IsEmpty() && std::ranges::all_of(Corners(), isInside)) return;

    Cut(measure, bounds.min, {1, 0});
    Cut(measure, bounds.min, {0, 1});
    Cut(measure, bounds.max, {-1, 0});
    Cut(measure, bounds.max, {0, -1});
}

}  // namespace brindlemar
