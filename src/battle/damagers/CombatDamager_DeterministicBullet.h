#pragma once

#include "battle/damagers/CombatDamager.h"
#include "engine/math/Curve.h"

namespace brindlemar {

/// A projectile that flies one arc, whose time and height grow with the distance along the lane.
class CombatDamager_DeterministicBullet : public CombatDamager {
public:
    enum class RotationMode { FOLLOW_DIR, SELF_ROT };

    void Describe(Fields& fields) override;

private:
    Routine Fly(Shot shot) override;
    Vec3 RollTargetOffset(Vec3 toTarget) const;

    /// How far it may land from the target's centre, sideways and upwards.
    std::optional<Vec2> m_RandomTargetRange;
    /// The least and the most for each unit of distance.
    Vec2 m_DurationFactor;
    Vec2 m_HeightFactor;
    Curve m_HeightCurve;
    RotationMode m_RotMode = RotationMode::FOLLOW_DIR;
    float m_RotSpeed = 0;
};

}  // namespace brindlemar
