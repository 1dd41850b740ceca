/*
 * Swells the sign in a loop by running one real-time tween after another until the routines are
 * stopped.
 */
#include "run/pieces/GridGPBlockConnector.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void GridGPBlockConnector::Describe(Fields& fields) {
    fields("baseScale", m_BaseScale);
    fields("pulseDuration", m_PulseDuration);
    fields.Check("pulseDuration", m_PulseDuration > 0, "must be above 0");
    fields("pulseFactor", m_PulseFactor);
    fields("pulseCurve", m_PulseCurve);
}

void GridGPBlockConnector::EnablePulse(bool enable) {
    StopRoutines();
    // A stopped pulse can leave the sign at any size, so the base scale is restored before a new
    // one starts.
    Object().SetLocalScale(m_BaseScale);
    if (enable) Run(Pulse());
}

Routine GridGPBlockConnector::Pulse() {
    while (true) {
        co_await OverRealTime(m_PulseDuration, [this](float t) {
            // With a factor of 1.2, a curve value of 0.5 gives 1.1 times the base scale.
            Object().SetLocalScale(m_BaseScale * Lerp(1.f, m_PulseFactor, m_PulseCurve.Evaluate01(t)));
        });
    }
}

}  // namespace brindlemar
