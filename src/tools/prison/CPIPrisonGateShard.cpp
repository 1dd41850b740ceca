/*
 * Throws one shard with a random velocity and spin when Play is called, then destroys it after its
 * delay.
 */
#include "tools/prison/CPIPrisonGateShard.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/DebrisBody.h"

namespace brindlemar {

void CPIPrisonGateShard::Describe(Fields& fields) {
    fields("rigidbody", m_Rigidbody);
    fields("delay", m_Delay);
    fields("aroundAxis", m_AroundAxis);
    fields("refAxis", m_RefAxis);
    fields("angleRange", m_AngleRange);
    fields("forceRange", m_ForceRange);
    fields("angularSpeedRange", m_AngularSpeedRange);
}

void CPIPrisonGateShard::Play() {
    // One axis serves both the direction and the spin below. With the default axes, up is turned
    // around forward, so the shard flies at right angles to forward whatever the angle.
    const Vec3 direction = RotateAround(m_RefAxis, m_AroundAxis, Random::Range(m_AngleRange));
    m_Rigidbody->SetVelocity(direction * Random::Range(m_ForceRange));
    m_Rigidbody->SetSpin(m_AroundAxis * Random::Range(m_AngularSpeedRange));
    Run(DestroyAfterDelay());
}

Routine CPIPrisonGateShard::DestroyAfterDelay() {
    co_await GameSeconds(m_Delay);
    Object().Destroy();
}

}  // namespace brindlemar
