/*
 * Reads named states, their triggers and their tracks from content and answers lookups on them. A
 * track samples its channels into a Pose, a state picks the track of a part, and the set finds
 * states by name or trigger. Playback time is kept elsewhere: each sample gets its time from the
 * caller.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

constexpr float kLeastStretch = 0.01f;

}  // namespace

void AnimationTrack::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("angle", angle);
    fields("scale", scale);
    fields("scaleX", scaleX);
    fields("scaleY", scaleY);
    fields("stretch", stretch);
    fields("opacity", opacity);
    fields("flash", flash);
}

Pose AnimationTrack::At(float time) const {
    // A stretch of 2 doubles the height and halves the width. The lower limit keeps the division
    // valid when the channel reaches 0 or less.
    const float taller = std::max(stretch.At(time), kLeastStretch);
    return {.offset = {x.At(time), y.At(time)},
            .angle = angle.At(time),
            .scale = Vec2(scaleX.At(time) / taller, scaleY.At(time) * taller) * scale.At(time),
            .opacity = Clamp01(opacity.At(time)),
            .flash = Clamp01(flash.At(time))};
}

void AnimationState::Describe(Fields& fields) {
    fields("length", length);
    fields.Check("length", length > 0, "must be above 0");
    fields("fade", fade);
    fields("loop", loop);
    fields("next", next);
    fields.Check("next", !loop || next.empty(), "a loop never ends");
    fields("final", isFinal);
    fields("tracks", tracks);
}

Pose AnimationState::PoseOf(std::string_view part, float time) const {
    const auto track = tracks.find(part);
    return track == tracks.end() ? Pose() : track->second.At(time);
}

void AnimationSet::Describe(Fields& fields) {
    fields.Required("states", m_States);
    fields("start", m_Start);
    fields("triggers", m_Triggers);
    fields("grounded", m_Grounded);

    // Names are checked only after all states are read, since `next` may name any of them.
    CheckStateName(fields, "start", m_Start);
    for (const auto& [trigger, state] : m_Triggers) CheckStateName(fields, "triggers", state);
    for (const auto& [name, state] : m_States) {
        CheckStateName(fields, "states", state.next);
        for (const auto& [part, track] : state.tracks) {
            // Parts holds views of the track names stored as keys in m_States, so those maps must
            // not lose entries while the views are in use.
            if (std::ranges::find(m_Parts, part) == m_Parts.end()) m_Parts.push_back(part);
        }
    }
}

void AnimationSet::CheckStateName(Fields& fields, std::string_view field, const std::string& name) const {
    // An empty name passes, as it stands for no state.
    fields.Check(field, name.empty() || FindState(name), fmt::format("there is no state '{}'", name));
}

const AnimationState* AnimationSet::FindState(std::string_view name) const {
    const auto state = m_States.find(name);
    return state == m_States.end() ? nullptr : &state->second;
}

// An entry in the trigger table wins over a state of the same name. The result is null when
// neither leads to a state.
const AnimationState* AnimationSet::FindTriggered(std::string_view trigger) const {
    const auto target = m_Triggers.find(trigger);
    return FindState(target == m_Triggers.end() ? trigger : target->second);
}

bool AnimationSet::IsGrounded(std::string_view limb) const {
    return std::ranges::find(m_Grounded, limb) != m_Grounded.end();
}

}  // namespace brindlemar
