#pragma once

#include "engine/content/Template.h"
#include "engine/math/Curve.h"

namespace brindlemar {

/// Carries a boss's strike to a piece or a weapon slot. It flies as a child of the board, along a path that bulges to
/// one side, and follows a target that moves.
class BossOrb : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Sets off from where the orb stands.
    void Play(SceneObject& target) { Run(Fly(&target)); }
    /// On arrival, whatever has become of the target.
    virtual void PlayEffect() = 0;

private:
    Routine Fly(Handle<SceneObject> target);
    Vec3 OnBoard(const SceneObject& object) const;
    void MoveTo(Vec3 position);

    float m_Duration = 0;
    Vec2 m_SideOffsetRange{0};
    Curve m_SideOffsetCurve;
    Template<SceneObject> m_HitFX;

    /// Where it last turned.
    Vec3 m_LastPosition{0};
};

}  // namespace brindlemar
