#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class LineRendererPlus;

/// Bends a line into a quarter circle around its own position.
class CPILineAngle : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void GeneratePoints() const;

private:
    Handle<LineRendererPlus> m_LineRenderer;
    Vec3 m_RefAxis = kRight;
    Vec3 m_AroundAxis = kUp;
    float m_Radius = 1;
    int m_PointCount = 2;
};

}  // namespace brindlemar
