#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

struct FieldSource;

/// A point or a stretch of a rectangle, in fractions from its bottom left. Authored by name ("top-left", "fill"), as
/// [x, y] or as [min x, min y, max x, max y].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Point() const { return (min + max) * 0.5f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Room kept free inside a rectangle. Authored as one number, [sideways, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Bounds Inside(const Bounds& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

void ReadField(const FieldSource& source, Anchor& anchor);
void ReadField(const FieldSource& source, Insets& insets);

}  // namespace brindlemar
