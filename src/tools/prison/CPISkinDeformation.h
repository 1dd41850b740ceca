#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Painted;

/// Bends a chain of bones and tints the art on them, as far as the gate says it is damaged.
class CPISkinDeformation : public Component {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

    void SetDeformationPercent(float percent) { m_DeformationPercent = percent; }

private:
    void TurnBonesAlongTheChain() const;

    std::vector<Handle<SceneObject>> m_Bones;
    Curve m_Curve;
    float m_MaxDeformation = 0;
    Vec3 m_MoveAxis = kRight;
    Axis m_RotLocalAxis = Axis::Z;
    Vec3 m_RotDir = kUp;
    float m_DeformationPercent = 0;
    Color m_FromColor;
    Color m_ToColor;

    Vec3 m_MoveLocalAxis;
    std::vector<Vec3> m_BasePositions;
    std::vector<Handle<Painted>> m_Renderers;
};

}  // namespace brindlemar
