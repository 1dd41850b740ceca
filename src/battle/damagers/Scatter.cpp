#include "battle/damagers/Scatter.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void Scatter::Describe(Fields& fields) {
    fields("x", m_XRange);
    fields("y", m_YRange);
}

Vec3 Scatter::Roll(Vec3 line) const {
    const float sideways = Random::Range(m_XRange);
    const float upwards = Random::Range(m_YRange);
    return glm::cross(Direction(line), kUp) * sideways + kUp * upwards;
}

}  // namespace brindlemar
