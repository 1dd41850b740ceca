/*
 * Turns the object between two angles without end, the curve shaping how each pass runs.
 */
#include "tools/prison/CPIPrisonSpot.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void CPIPrisonSpot::Describe(Fields& fields) {
    fields("aroundAxis", m_AroundAxis);
    fields("angleRange", m_AngleRange);
    fields("duration", m_Duration);
    fields.Check("duration", m_Duration > 0, "must be above zero");
    fields("curve", m_Curve);
}

Routine CPIPrisonSpot::Sweep() {
    // Swapping the ends after each pass reverses it: a range of -30 to 30 runs up to 30, then back
    // to -30.
    for (Vec2 angles = m_AngleRange;; std::swap(angles.x, angles.y)) {
        co_await OverGameTime(m_Duration, [this, angles](float t) {
            Object().SetLocalRotation(m_AroundAxis * Lerp(angles.x, angles.y, m_Curve.Evaluate01(t)));
        });
    }
}

}  // namespace brindlemar
