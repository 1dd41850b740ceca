#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/animation/Pose.h"
#include "engine/content/DataAsset.h"

namespace brindlemar {

/// The motion of one limb or object during a state.
struct AnimationTrack {
    Channel x{0}, y{0}, angle{0};
    Channel scale{1}, scaleX{1}, scaleY{1};
    /// Taller and thinner, or squatter and wider, keeping its area.
    Channel stretch{1};
    Channel opacity{1}, flash{0};

    void Describe(Fields& fields);
    Pose At(float time) const;
};

/// One named animation. At its end it loops, hands over to `next`, or else holds its last pose.
struct AnimationState {
    /// In seconds, as is the cross-fade into this state.
    float length = 1;
    float fade = 0.1f;
    bool loop = false;
    std::string next;
    /// Deaf to triggers: only `Animator::Play` leads out of it.
    bool isFinal = false;
    std::map<std::string, AnimationTrack, std::less<>> tracks;

    void Describe(Fields& fields);
    /// A part without a track is at rest.
    Pose PoseOf(std::string_view part, float time) const;
};

/// States and triggers that move parts by name, so that one set serves every rig of a body plan.
class AnimationSet : public DataAsset {
public:
    /// The track that moves a whole rig, or the animator's own object.
    static constexpr std::string_view kRoot = "root";

    void Describe(Fields& fields) override;

    /// None if the set waits to be played.
    const AnimationState* StartState() const { return FindState(m_Start); }
    const AnimationState* FindState(std::string_view name) const;
    /// Every state is also a trigger of its own name.
    const AnimationState* FindTriggered(std::string_view trigger) const;

    /// Whether a limb stays behind when the root moves, as a shadow does.
    bool IsGrounded(std::string_view limb) const;
    /// The names of all tracks, each once.
    const std::vector<std::string_view>& Parts() const { return m_Parts; }

private:
    void CheckStateName(Fields& fields, std::string_view field, const std::string& name) const;

    std::string m_Start;
    std::map<std::string, AnimationState, std::less<>> m_States;
    std::map<std::string, std::string, std::less<>> m_Triggers;
    std::vector<std::string> m_Grounded;
    std::vector<std::string_view> m_Parts;
};

}  // namespace brindlemar
