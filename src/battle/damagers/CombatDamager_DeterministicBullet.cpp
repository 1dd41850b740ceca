/*
 * Flies a projectile along a single arc towards a point near the target's centre and deals its
 * damage at the end. Duration and height are rolled once from the distance at launch, while the
 * end point follows the target as long as it lives.
 */
#include "battle/damagers/CombatDamager_DeterministicBullet.h"

#include "battle/damagers/Scatter.h"
#include "battle/units/CombatUnit.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void CombatDamager_DeterministicBullet::Describe(Fields& fields) {
    CombatDamager::Describe(fields);
    fields("randomTargetRange", m_RandomTargetRange);
    fields("durationFactor", m_DurationFactor);
    fields("heightFactor", m_HeightFactor);
    fields("heightCurve", m_HeightCurve);
    fields("rotMode", m_RotMode);
    fields("rotSpeed", m_RotSpeed);
}

Routine CombatDamager_DeterministicBullet::Fly(Shot shot) {
    const Vec3 from = Object().Position();
    const float distance = shot.to->DistanceTo(from);
    // Rolled once for the whole flight, so the aim stays steady as the target moves.
    const Vec3 offset = RollTargetOffset(shot.to->GetCenter() - from);
    // With 6 units to cover and a factor between 0.1 and 0.2, the flight takes 0.6 to 1.2.
    const float duration = distance * Random::Range(m_DurationFactor);
    const float height = distance * Random::Range(m_HeightFactor);

    Vec3 end = shot.to->GetCenter() + offset;
    for (float t = 0; t < 1;) {
        // After the target dies, end keeps its last value and the projectile finishes its arc
        // there.
        if (const CombatUnit* target = shot.LivingTarget()) end = target->GetCenter() + offset;
        t = Advance(t, duration, TimeBase::Game);
        const Vec3 position = Lerp(from, end, Clamp01(t)) + kUp * (height * m_HeightCurve.Evaluate01(t));
        const Vec2 step = position - Object().Position();
        Object().SetPosition(position);
        if (m_RotMode == RotationMode::SELF_ROT) {
            Object().SetAngle(Object().Angle() + m_RotSpeed * Time::Delta());
        } else if (step != Vec2(0)) {
            Object().SetAngle(AngleOf(step));
        }
        co_await NextFrame();
    }
    MakeDamage(shot, end);
}

Vec3 CombatDamager_DeterministicBullet::RollTargetOffset(Vec3 toTarget) const {
    if (!m_RandomTargetRange) return Vec3(0);
    const Vec2 most = *m_RandomTargetRange;
    // Each value is a reach to both sides: 0.5 and 1 give -0.5 to 0.5 sideways and -1 to 1
    // upwards.
    return Scatter(toTarget, {-most.x, most.x}, {-most.y, most.y});
}

}  // namespace brindlemar
