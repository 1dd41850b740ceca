/*
 * Spaces lanes evenly over a Y range centred on a given position.
 */
#include "foundation/records/LaneSpawn.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void LaneSpawn::Describe(Fields& fields) {
    fields("yRange", m_YRange);
    fields("halfLaneCount", m_HalfLaneCount);
    // TransformPos divides by twice this count.
    fields.Check("halfLaneCount", m_HalfLaneCount > 0, "must be 1 or more");
    fields("zLaneOffset", m_ZLaneOffset);
}

Vec3 LaneSpawn::TransformPos(Vec3 position, int lane) const {
    // A range of 8 and a half count of 2 put lanes 0, 2 and 4 at +4, 0 and -4.
    const float laneHeight = m_YRange / static_cast<float>(2 * m_HalfLaneCount);
    const float steps = static_cast<float>(lane);
    return position + Vec3{0, m_YRange * 0.5f - laneHeight * steps, -m_ZLaneOffset * steps};
}

Vec3 LaneSpawn::TransformRandomPos(Vec3 position) const {
    // The upper bound is exclusive: a half count of 4 draws from lanes 0 to 2 or 5 to 7.
    const int firstLane = Random::Range(0, 2) == 0 ? 0 : m_HalfLaneCount + 1;
    return TransformPos(position, Random::Range(firstLane, firstLane + m_HalfLaneCount - 1));
}

}  // namespace brindlemar
