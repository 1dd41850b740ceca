/*
 * Keeps a current playhead and the one it fades in from. Begin shifts the first into the second,
 * CatchUp chains Begin through states that have ended, and PoseOf blends the two until the fade
 * has run.
 */
#include "engine/animation/StateMixer.h"

namespace brindlemar {

void StateMixer::Begin(const AnimationState& state, double now, float time, float fade) {
    // A state that was cut short before it showed is no place to fade from.
    const bool hasShown = now - m_FadeStart >= m_Fade / 2;
    if (hasShown) m_Previous = m_Current;
    m_Current.state = &state;
    m_FadeStart = now;
    m_Fade = m_Previous.state ? fade : 0;
    Seek(now, time);
}

void StateMixer::CatchUp(const AnimationSet& set, double now) {
    while (m_Current.state && !m_Current.state->next.empty()) {
        const double end = m_Current.startedAt + m_Current.state->length;
        if (end >= now) return;
        const AnimationState& next = *set.FindState(m_Current.state->next);
        // Begins at `end` rather than `now`, so a late call loses no time: a state that ended at
        // 12 hands over at 12 even if `now` is 12.5.
        Begin(next, end, 0, next.fade);
    }
}

Pose StateMixer::PoseOf(std::string_view part, double now) const {
    const Pose pose = m_Current.PoseOf(part, now);
    const auto faded = static_cast<float>(now - m_FadeStart);
    // From the start of a fade of 0 the first branch is taken, so nothing is divided by 0.
    return faded >= m_Fade ? pose : Pose::Blend(m_Previous.PoseOf(part, now), pose, faded / m_Fade);
}

Pose StateMixer::Playhead::PoseOf(std::string_view part, double now) const {
    if (!state) return {};
    const double time = (now - startedAt) / state->length;
    return state->PoseOf(part, static_cast<float>(state->loop ? time - std::floor(time) : std::min(time, 1.0)));
}

}  // namespace brindlemar
