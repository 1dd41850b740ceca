#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

class Fields;

/// A random offset from a line of flight: the least and the most, sideways and upwards.
struct Scatter {
    Vec2 m_XRange{0};
    Vec2 m_YRange{0};

    void Describe(Fields& fields);
    Vec3 Roll(Vec3 line) const;
};

}  // namespace brindlemar
