#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle/units/MoveTarget.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;

/// Walks its object along the lane until a target is within reach.
class CombatUnit_MoveBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    /// A model that is shown again stands idle, so the walk has to set off anew.
    void OnDeactivate() override { m_IsMoving = false; }
    void OnFrame() override;

    void Init(Animator& animator);
    /// `onEnded` is told whether the target was reached.
    void Play(MoveTarget target, std::function<void(bool)> onEnded);
    /// Calls nobody back.
    void Stop();

    /// The walk ends a little inside the range, so that an attack does not break off at once.
    void SetRange(float range);
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetTargetPos(Vec3 position) { m_Target = position; }
    /// After another animation has cut into the walk.
    void ResumeAnimation();

private:
    /// Nothing once the target is dead or gone.
    std::optional<float> TargetX() const;
    void End(bool reached);

    std::string m_MoveTriggerName;
    Handle<Animator> m_Animator;
    MoveTarget m_Target;
    std::function<void(bool)> m_Callback;
    float m_Speed = 0;
    float m_Tolerance = 0;
    bool m_IsPlaying = false;
    bool m_IsMoving = false;
};

}  // namespace brindlemar
