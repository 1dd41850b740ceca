/*
 * Flies a projectile through its authored parts, one after another. Fly records the launch point
 * and plays each part with PlayAnimPart, which adds height and a random offset to a position on
 * the line to the target. LineTo keeps m_End on the target while it lives, so the path follows a
 * moving target and goes on to the last known point after its death. m_LastOffset passes each
 * part's offset to the next, and a flight hits at most once.
 */
#include "battle/damagers/CombatDamager_Bullet.h"

#include "battle/damagers/Scatter.h"
#include "battle/units/CombatUnit.h"
#include "engine/Random.h"
#include "engine/animation/Trail.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void CombatDamager_Bullet::AnimPart::Describe(Fields& fields) {
    fields("normalizedPosRange", m_NormalizedPosRange);
    fields("posCurve", m_PosCurve);
    fields("durationMode", m_DurationMode);
    fields("durationRange", m_DurationRange);
    fields("randomTargetXRange", m_RandomTargetXRange);
    fields("randomTargetYRange", m_RandomTargetYRange);
    fields("heightMode", m_HeightMode);
    fields("startHeightRange", m_StartHeightRange);
    fields("endHeightRange", m_EndHeightRange);
    fields("heightCurve", m_HeightCurve);
    fields.Optional("overridenRotTr", m_OverridenRotTr);
    fields("rotMode", m_RotMode);
    fields("dirLerpFactor", m_DirLerpFactor);
    fields("startRotSpeed", m_StartRotSpeed);
    fields("endRotSpeed", m_EndRotSpeed);
    fields("rotSpeedCurve", m_RotSpeedCurve);
    fields("objectsToEnable", m_ObjectsToEnable);
    fields("objectsToDisable", m_ObjectsToDisable);
    fields("hitOnStart", m_HitOnStart);
    fields("hitOnEnd", m_HitOnEnd);
}

float CombatDamager_Bullet::AnimPart::RollDuration(float distance) const {
    // In DISTANCE_FACTOR mode the roll is time for each unit of distance: 0.1 over 8 units lasts
    // 0.8.
    return Random::Range(m_DurationRange) * (m_DurationMode == DurationMode::DISTANCE_FACTOR ? distance : 1);
}

Vec2 CombatDamager_Bullet::AnimPart::RollHeights(float distance) const {
    if (!m_HeightMode) return Vec2(0);
    const Vec2 heights{Random::Range(m_StartHeightRange), Random::Range(m_EndHeightRange)};
    // The distance mode scales both ends, so a roll of 0.2 and 0 over 10 units starts at height 2
    // and comes down to 0.
    return m_HeightMode == HeightMode::DISTANCE_FACTOR ? heights * distance : heights;
}

void CombatDamager_Bullet::AnimPart::Turn(SceneObject& projectile, Vec2 step, float t) const {
    SceneObject& turned = m_OverridenRotTr ? *m_OverridenRotTr : projectile;
    // Read as an angle by FROM_TO_ANGLE and as a speed by SELF_ROT; the other modes ignore it.
    const float authored = Lerp(m_StartRotSpeed, m_EndRotSpeed, m_RotSpeedCurve.Evaluate01(t));
    switch (m_RotMode) {
        case RotationMode::FROM_TO_ANGLE: return turned.SetAngle(authored);
        case RotationMode::SELF_ROT: return turned.SetAngle(turned.Angle() + authored * Time::Delta());
        case RotationMode::FOLLOW_DIR:
            // A paused frame has no movement to follow.
            if (step == Vec2(0)) return;
            if (!m_DirLerpFactor) return turned.SetAngle(AngleOf(step));
            // The factor is a rate: 10 over a frame of 0.02 closes 0.2 of the gap to the flight
            // direction. The clamp keeps a long frame from turning past it.
            return turned.SetAngle(LerpAngle(turned.Angle(), AngleOf(step), Clamp01(*m_DirLerpFactor * Time::Delta())));
        case RotationMode::NONE: return;
    }
}

void CombatDamager_Bullet::Describe(Fields& fields) {
    CombatDamager::Describe(fields);
    fields("trails", m_Trails);
    fields("randomStartXRange", m_RandomStartXRange);
    fields("randomStartYRange", m_RandomStartYRange);
    fields("overrideHitTime", m_OverrideHitTime);
    fields("animParts", m_AnimParts);
}

Routine CombatDamager_Bullet::Fly(Shot shot) {
    m_From = Object().Position();
    // The target must still exist here. This first value also serves if it dies before LineTo can
    // refresh m_End.
    m_End = shot.to->GetCenter();
    m_LastOffset = Scatter(LineTo(shot), m_RandomStartXRange, m_RandomStartYRange);

    bool hasHit = false;
    const auto hitOnce = [&] {
        // The exchange marks the hit as used on the first call, even if the target is gone, so
        // several flagged parts still deal damage once.
        if (!std::exchange(hasHit, true) && shot.to) MakeDamage(shot, shot.to->GetCenter());
    };
    for (const AnimPart& part : m_AnimParts) {
        if (m_OverrideHitTime && part.m_HitOnStart) hitOnce();
        co_await PlayAnimPart(&part, shot);
        if (m_OverrideHitTime && part.m_HitOnEnd) hitOnce();
    }
    // With m_OverrideHitTime set, the parts' flags alone decide, and a flight with no flagged part
    // deals no damage.
    if (!m_OverrideHitTime) hitOnce();
    // Done before OnEnd can return the projectile to its pool, so the next flight does not begin
    // with this one's trail.
    for (Trail* trail : m_Trails) trail->Clear();
}

Routine CombatDamager_Bullet::PlayAnimPart(const AnimPart* part, Shot shot) {
    for (SceneObject* object : part->m_ObjectsToDisable) object->SetActive(false);
    // Enabling comes second, so an object on both lists ends up active.
    for (SceneObject* object : part->m_ObjectsToEnable) object->SetActive(true);
    // Length is measured once, as the part begins, and fixes its duration and heights; the
    // position below uses the current line.
    const Vec3 line = LineTo(shot);
    const Vec3 offset = Scatter(line, part->m_RandomTargetXRange, part->m_RandomTargetYRange);
    const float duration = part->RollDuration(glm::length(line));
    const Vec2 heights = part->RollHeights(glm::length(line));

    for (float t = 0; t < 1;) {
        const float along =
            Lerp(part->m_NormalizedPosRange.x, part->m_NormalizedPosRange.y, part->m_PosCurve.Evaluate01(t));
        t = Advance(t, duration, TimeBase::Game);
        const float height = Lerp(heights.x, heights.y, part->m_HeightCurve.Evaluate01(t));
        const Vec3 position = m_From + LineTo(shot) * along + kUp * height + Lerp(m_LastOffset, offset, Clamp01(t));
        // Measured before the move, since afterwards the difference would be zero and FOLLOW_DIR
        // would have nothing to follow.
        const Vec2 step = position - Object().Position();
        Object().SetPosition(position);
        part->Turn(Object(), step, t);
        co_await NextFrame();
    }
    // The next part blends from this offset, which avoids a sideways jump between parts.
    m_LastOffset = offset;
}

Vec3 CombatDamager_Bullet::LineTo(const Shot& shot) {
    // Refreshing m_End here is what keeps the flight aimed, so each call also updates the state
    // used after the target's death.
    if (const CombatUnit* target = shot.LivingTarget()) m_End = target->GetCenter();
    return {Vec2(m_End - m_From), 0};
}

}  // namespace brindlemar
