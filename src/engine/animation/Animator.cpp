/*
 * Plays the states of an AnimationSet on an object and its named parts. OnWake puts a Puppet on
 * each part found; triggers and Play switch states in a StateMixer, and PoseOf samples it. All of
 * this runs on Now, a clock with its own speed and offset. State changes first let the mixer catch
 * up, so that they judge the state that is current by then.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "platform/Log.h"

namespace brindlemar {

void Animator::Describe(Fields& fields) {
    fields.Optional("set", m_Set);
    fields("clock", m_Clock);
    fields("speed", m_Speed);
}

void Animator::OnWake() {
    const bool hasRig = Object().Get<Rig>() != nullptr;
    // A rig without children has no limbs to attach puppets to yet.
    if (hasRig && Object().Children().empty()) return;
    for (const std::string_view part : Set().Parts()) {
        // With a rig no puppet is added for the root track; without one, the animator's own object
        // follows it. Parts that are not found are skipped.
        SceneObject* object = part != AnimationSet::kRoot ? Object().Find(part) : hasRig ? nullptr : &Object();
        if (object) object->Add<Puppet>().Follow(*this, part);
    }
}

void Animator::OnActivate() {
    // An animator that is activated again keeps the state it had.
    if (!m_Mixer.State() && Set().StartState()) Begin(*Set().StartState(), 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    const AnimationState* state = Known(Set().FindTriggered(trigger), trigger);
    if (!state) return;
    m_Mixer.CatchUp(Set(), Now());
    const AnimationState* current = m_Mixer.State();
    // A looping state ignores its own trigger, while one that doesn't loop starts over.
    if (current && (current->isFinal || (current == state && state->loop))) return;
    Begin(*state, 0);
}

void Animator::Play(std::string_view stateName) {
    const AnimationState* state = Known(Set().FindState(stateName), stateName);
    m_Mixer.CatchUp(Set(), Now());
    // Unlike a trigger this leaves final states too, but it never restarts the current one.
    if (state && state != m_Mixer.State()) Begin(*state, 0);
}

void Animator::Play(std::string_view stateName, float time) {
    const AnimationState* state = Known(Set().FindState(stateName), stateName);
    if (!state) return;

    // A state that is scrubbed more slowly than it would play must not be taken for finished between two frames.
    const std::int64_t frame = Engine::Current().Clock().frame;
    // Calls in frames 10 and 11 are one scrub and only seek; a next call in frame 13 begins the
    // state anew.
    const bool isScrubbing = state == m_Mixer.State() && frame - m_ScrubFrame <= 1;
    m_ScrubFrame = frame;
    if (isScrubbing) return m_Mixer.Seek(Now(), time);
    m_Mixer.CatchUp(Set(), Now());
    Begin(*state, time);
}

void Animator::SetSpeed(float speed) {
    const double now = Now();
    m_Speed = speed;
    // Keeps Now from jumping. At clock time 10 with no offset, going from speed 1 to 2 would give
    // 20, so the offset becomes -10.
    m_ClockOffset += now - Now();
}

float Animator::LengthOf(std::string_view stateName) const {
    const AnimationState* state = Set().FindState(stateName);
    return state ? state->length : 0;
}

// Looks up the rig's animations on first need and remembers them; having neither source is a
// content error.
const AnimationSet& Animator::Set() const {
    if (!m_Set) {
        const Rig* rig = Object().Get<Rig>();
        m_Set = rig ? rig->Model().Animations() : nullptr;
        if (!m_Set) {
            throw ContentError(
                fmt::format("The Animator of '{}' needs a set, or a Rig whose art has a data-plan", Object().Name()));
        }
    }
    return *m_Set;
}

Pose Animator::PoseOf(std::string_view part) const {
    const double now = Now();
    // Catches up on a copy, so reading a pose leaves the animator's state as it was.
    StateMixer mixer = m_Mixer;
    mixer.CatchUp(Set(), now);
    return mixer.PoseOf(part, now);
}

double Animator::Now() const {
    return Time::Exact(m_Clock) * m_Speed + m_ClockOffset;
}

const AnimationState* Animator::Known(const AnimationState* state, std::string_view name) const {
    // An empty name is a silent no-op rather than an error.
    if (!state && !name.empty()) Log::Error("The Animator of '{}' knows no '{}'.", Object().Name(), name);
    return state;
}

void Animator::Begin(const AnimationState& state, float time) {
    // At speed 0 or below the clock doesn't move forward and a fade would never finish, so the
    // state cuts in at once.
    m_Mixer.Begin(state, Now(), time, m_Speed > 0 ? state.fade : 0);
}

}  // namespace brindlemar
