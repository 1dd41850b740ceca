#pragma once

#include <vector>

#include "battle/damagers/CombatDamager.h"
#include "engine/math/Curve.h"

namespace brindlemar {

class Trail;

/// A projectile whose path is a sequence of authored parts, each covering a stretch of the line from launch to target.
class CombatDamager_Bullet : public CombatDamager {
public:
    enum class RotationMode { FOLLOW_DIR, SELF_ROT, NONE, FROM_TO_ANGLE };
    enum class DurationMode { DISTANCE_FACTOR, ABSOLUTE_DURATION };
    enum class HeightMode { DISTANCE_FACTOR, ABSOLUTE_HEIGHT };

    /// Pairs named as ranges hold the least and the most of a random number; curves run over the part's time.
    struct AnimPart {
        /// Where the part begins and ends, as fractions of the line.
        Vec2 m_NormalizedPosRange{0, 1};
        Curve m_PosCurve;
        DurationMode m_DurationMode = DurationMode::DISTANCE_FACTOR;
        Vec2 m_DurationRange{0};
        Vec2 m_RandomTargetXRange{0};
        Vec2 m_RandomTargetYRange{0};

        /// Without one the part has no height.
        std::optional<HeightMode> m_HeightMode;
        Vec2 m_StartHeightRange{0};
        Vec2 m_EndHeightRange{0};
        Curve m_HeightCurve;

        /// Turned in place of the whole projectile.
        Handle<SceneObject> m_OverridenRotTr;
        RotationMode m_RotMode = RotationMode::FOLLOW_DIR;
        std::optional<float> m_DirLerpFactor;
        /// Degrees a second for SELF_ROT, degrees for FROM_TO_ANGLE.
        float m_StartRotSpeed = 0;
        float m_EndRotSpeed = 0;
        Curve m_RotSpeedCurve;

        std::vector<Handle<SceneObject>> m_ObjectsToEnable;
        std::vector<Handle<SceneObject>> m_ObjectsToDisable;
        bool m_HitOnStart = false;
        bool m_HitOnEnd = false;

        void Describe(Fields& fields);
        float RollDuration(float distance) const;
        /// At the curve's 0 and at its 1.
        Vec2 RollHeights(float distance) const;
        void Turn(SceneObject& projectile, Vec2 step, float t) const;
    };

    void Describe(Fields& fields) override;

private:
    Routine Fly(Shot shot) override;
    Routine PlayAnimPart(const AnimPart* part, Shot shot);
    /// From the launch to the target, or to where it was last seen alive; flat, so that the depth is kept.
    Vec3 LineTo(const Shot& shot);

    std::vector<Handle<Trail>> m_Trails;
    Vec2 m_RandomStartXRange{0};
    Vec2 m_RandomStartYRange{0};
    /// The hit comes where a part says, not at the end of the flight.
    bool m_OverrideHitTime = false;
    std::vector<AnimPart> m_AnimParts;

    Vec3 m_From{0};
    Vec3 m_End{0};
    Vec3 m_LastOffset{0};
};

}  // namespace brindlemar
