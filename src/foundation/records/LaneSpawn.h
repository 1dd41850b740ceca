#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

class Fields;

/// The lanes on which enemies stand, numbered from 0 at the back to twice the half count at the front.
struct LaneSpawn {
    float m_YRange = 0;
    int m_HalfLaneCount = 1;
    float m_ZLaneOffset = 0;

    void Describe(Fields& fields);

    Vec3 TransformPos(Vec3 position, int lane) const;
    Vec3 TransformMidPos(Vec3 position) const { return TransformPos(position, m_HalfLaneCount); }
    /// Keeps clear of the middle lane, of the one behind it and of the foremost.
    Vec3 TransformRandomPos(Vec3 position) const;
};

}  // namespace brindlemar
