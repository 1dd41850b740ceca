#pragma once

#include <string_view>

#include "engine/animation/AnimationSet.h"

namespace brindlemar {

/// Which state of a set is playing and what it is fading in from, as moments on a clock. Nothing needs advancing:
/// the pose at any later time follows from these.
class StateMixer {
public:
    const AnimationState* State() const { return m_Current.state; }

    /// Starts a state at `time` of its length, fading in from the current one unless `fade` is 0.
    void Begin(const AnimationState& state, double now, float time, float fade);
    /// Moves within the current state; a cross-fade under way carries on.
    void Seek(double now, float time) { m_Current.startedAt = now - time * m_Current.state->length; }
    /// Follows every hand-over from a finished state to its next that was due by `now`.
    void CatchUp(const AnimationSet& set, double now);

    Pose PoseOf(std::string_view part, double now) const;

private:
    struct Playhead {
        const AnimationState* state = nullptr;
        double startedAt = 0;

        Pose PoseOf(std::string_view part, double now) const;
    };

    Playhead m_Current;
    Playhead m_Previous;
    double m_FadeStart = 0;
    float m_Fade = 0;
};

}  // namespace brindlemar
