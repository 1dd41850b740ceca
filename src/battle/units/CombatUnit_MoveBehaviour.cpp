/*
 * Moves its object along x towards a target, a step in each frame, and reports through a callback
 * whether it got there. `OnFrame` looks the target's position up anew every time, so a moving
 * target is followed, and range and speed may change during the walk. `End` closes a walk with its
 * callback, `Stop` without it.
 */
#include "battle/units/CombatUnit_MoveBehaviour.h"

#include <algorithm>

#include "battle/units/CombatUnit.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {
namespace {

constexpr float kRangeMargin = 0.5f;

}  // namespace

void CombatUnit_MoveBehaviour::Describe(Fields& fields) {
    fields("moveTriggerName", m_MoveTriggerName);
}

void CombatUnit_MoveBehaviour::Init(Animator& animator) {
    m_Animator = &animator;
}

void CombatUnit_MoveBehaviour::Play(MoveTarget target, std::function<void(bool)> onEnded) {
    m_Target = target;
    m_Callback = std::move(onEnded);
    m_IsPlaying = true;
    // Makes the next step set the move trigger again, even when this call replaces a walk under
    // way. The callback of the replaced walk is dropped uncalled.
    m_IsMoving = false;
}

void CombatUnit_MoveBehaviour::Stop() {
    m_IsPlaying = false;
    m_IsMoving = false;
    m_Callback = nullptr;
}

void CombatUnit_MoveBehaviour::SetRange(float range) {
    // A range of 3 ends the walk 2.5 from the target. The range has to be at least 0.5, since no
    // distance meets a negative tolerance.
    m_Tolerance = range - kRangeMargin;
}

void CombatUnit_MoveBehaviour::ResumeAnimation() {
    if (m_IsMoving && m_Animator) m_Animator->SetTrigger(m_MoveTriggerName);
}

void CombatUnit_MoveBehaviour::OnFrame() {
    if (!m_IsPlaying) return;
    const std::optional<float> targetX = TargetX();
    if (!targetX) return End(false);
    const Vec3 position = Object().Position();
    const float ahead = *targetX - position.x;
    // Tested before the trigger is set, so a target already within reach ends the walk without
    // starting the walk animation.
    if (std::abs(ahead) <= m_Tolerance) return End(true);

    // `exchange` returns the old flag, so the trigger is set on the first step only. The flag must
    // already be true by then, because `ResumeAnimation` checks it.
    if (!std::exchange(m_IsMoving, true)) ResumeAnimation();
    // A step longer than the way left would jump past the target, and the next one back past it again, for ever.
    const float step = std::min(m_Speed * Time::Delta(), std::abs(ahead));
    // With the object at x 5 and the target at 2, `ahead` is -3, and a step of 0.1 takes the
    // object to 4.9.
    Object().SetPosition(position + kRight * std::copysign(step, ahead));
}

std::optional<float> CombatUnit_MoveBehaviour::TargetX() const {
    if (const auto* point = std::get_if<Vec3>(&m_Target)) return point->x;
    if (const auto* object = std::get_if<Handle<SceneObject>>(&m_Target); object && *object) {
        return (*object)->Position().x;
    }
    if (const auto* unit = std::get_if<Handle<CombatUnit>>(&m_Target); unit && *unit && (*unit)->IsAlive()) {
        return (*unit)->Object().Position().x;
    }
    return std::nullopt;
}

void CombatUnit_MoveBehaviour::End(bool reached) {
    // Moved out before `Stop` clears it and called last, because the callback may start a new
    // walk, which a later `Stop` would wipe out.
    const auto callback = std::move(m_Callback);
    Stop();
    if (callback) callback(reached);
}

}  // namespace brindlemar
