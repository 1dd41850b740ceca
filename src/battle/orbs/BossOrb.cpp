/*
 * Flies an orb along a curved path to its target, then lets the subclass act and destroys the orb.
 * The flight is computed in the local space of the orb's parent, so the orb needs a parent before
 * it sets off.
 */
#include "battle/orbs/BossOrb.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"

namespace brindlemar {
namespace {

constexpr float kShortestTurningStep = 0.01f;

}  // namespace

void BossOrb::Describe(Fields& fields) {
    fields("duration", m_Duration);
    fields("sideOffsetRange", m_SideOffsetRange);
    fields("sideOffsetCurve", m_SideOffsetCurve);
    fields.Optional("hitFX", m_HitFX);
}

Routine BossOrb::Fly(Handle<SceneObject> target) {
    const Vec3 from = m_LastPosition = Object().LocalPosition();
    Vec3 to = OnBoard(*target);
    // The cross product with the forward axis points sideways from the straight path. It is taken
    // once, so the bulge keeps its direction even when the target moves.
    Vec3 bulge = glm::cross(Direction(to - from), kForward) * Random::Range(m_SideOffsetRange);
    if (Random::Range(0, 2) == 0) bulge = -bulge;

    co_await OverGameTime(m_Duration, [&](float t) {
        // Once the target is gone, its last known position stays the destination.
        if (target) to = OnBoard(*target);
        MoveTo(Lerp(from, to, t) + bulge * m_SideOffsetCurve.Evaluate01(t));
    });
    Object().SetLocalPosition(target ? OnBoard(*target) : to);
    PlayEffect();
    if (m_HitFX) m_HitFX.SpawnAt(Object().Position());
    Object().Destroy();
}

Vec3 BossOrb::OnBoard(const SceneObject& object) const {
    return Object().Parent()->ToWorld().Inverse().Point(object.Position());
}

void BossOrb::MoveTo(Vec3 position) {
    Object().SetLocalPosition(position);
    const Vec2 step = position - m_LastPosition;
    // The last position is kept on a short step, so slow movement adds up: with steps of 0.004,
    // the orb turns on the third, at 0.012.
    if (glm::length(step) <= kShortestTurningStep) return;
    Object().SetAngle(AngleOf(step));
    m_LastPosition = position;
}

}  // namespace brindlemar
