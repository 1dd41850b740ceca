/*
 * Lays points along a quarter circle when the object starts, and hands them to the line renderer
 * before telling it to generate.
 */
#include "tools/skirmish/CPILineAngle.h"

#include "engine/content/Fields.h"
#include "foundation/utility/LineRendererPlus.h"

namespace brindlemar {

void CPILineAngle::Describe(Fields& fields) {
    fields("lineRenderer", m_LineRenderer);
    fields("refAxis", m_RefAxis);
    fields("aroundAxis", m_AroundAxis);
    fields("radius", m_Radius);
    fields("pointCount", m_PointCount);
}

void CPILineAngle::OnStart() {
    GeneratePoints();
    m_LineRenderer->Generate();
}

void CPILineAngle::GeneratePoints() const {
    // There is one gap fewer than points: four points give 30 degrees, so 0, 30, 60 and 90. The
    // lower bound keeps a single point from dividing by zero.
    const float step = 90.f / std::max(m_PointCount - 1, 1);
    std::vector<Vec3> points;
    for (int i = 0; i < m_PointCount; ++i) {
        points.push_back(Object().Position() + RotateAround(m_RefAxis, m_AroundAxis, step * i) * m_Radius);
    }
    m_LineRenderer->SetPositions(std::move(points));
}

}  // namespace brindlemar
