#pragma once

#include <string_view>

#include "engine/Time.h"
#include "engine/animation/StateMixer.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Plays the states of an `AnimationSet` on the rig of its object and on descendants named like the set's tracks.
/// It only notes what was asked for and when; poses are worked out by whoever draws them.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnActivate() override;
    void OnDeactivate() override { m_Mixer = {}; }

    /// Takes effect at once, so there is never a trigger left waiting. A loop that is already playing carries on, and
    /// an empty name does nothing.
    void SetTrigger(std::string_view trigger);
    /// Carries on if the state is already playing.
    void Play(std::string_view state);
    /// `time` is a fraction of the state's length. Calling this every frame scrubs through the state.
    void Play(std::string_view state, float time);
    /// 0 holds the pose.
    void SetSpeed(float speed);

    bool HasState(std::string_view state) const { return Set().FindState(state) != nullptr; }
    bool HasTrigger(std::string_view trigger) const { return Set().FindTriggered(trigger) != nullptr; }
    /// In seconds at speed 1; 0 when there is no such state.
    float LengthOf(std::string_view state) const;

    /// The authored set, or else the one that the rig's art names.
    const AnimationSet& Set() const;
    Pose PoseOf(std::string_view part) const;

private:
    /// The animator's own clock, which its speed scales.
    double Now() const;
    const AnimationState* Known(const AnimationState* state, std::string_view name) const;
    void Begin(const AnimationState& state, float time);

    mutable const AnimationSet* m_Set = nullptr;
    TimeBase m_Clock = TimeBase::Game;
    float m_Speed = 1;
    double m_ClockOffset = 0;
    StateMixer m_Mixer;
    /// The frame in which `Play` last set the time.
    std::int64_t m_ScrubFrame = -1;
};

}  // namespace brindlemar
