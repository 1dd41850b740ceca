/*
 * Sends a shard off with a random direction, speed and spin, then destroys it after its duration
 * in game time.
 */
#include "run/blockers/GridGPBlockerShard.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/DebrisBody.h"

namespace brindlemar {

void GridGPBlockerShard::Describe(Fields& fields) {
    fields("rigidbody", m_Rigidbody);
    fields("velocityRange", m_VelocityRange);
    fields("angularVelocityRange", m_AngularVelocityRange);
    fields("duration", m_Duration);
}

Routine GridGPBlockerShard::Fly() {
    co_await NextFrame();
    // Turning kRight about kForward keeps the flight in the plane across kForward, so only the
    // angle varies.
    const Vec3 direction = RotateAround(kRight, kForward, Random::Range(0.f, 360.f));
    m_Rigidbody->SetVelocity(direction * Random::Range(m_VelocityRange));
    m_Rigidbody->SetSpin(kForward * Random::Range(m_AngularVelocityRange));
    co_await GameSeconds(m_Duration);
    Object().Destroy();
}

}  // namespace brindlemar
