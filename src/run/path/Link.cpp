/*
 * Turns a distance or a time on a link into a world position, and registers the link with its
 * start node on waking so that paths can find it. Subclasses supply the shape and its measure. End
 * points are read live from the nodes, while the length stays as first measured.
 */
#include "run/path/Link.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "run/path/Node.h"

namespace brindlemar {
namespace {

constexpr int kCurveSegments = 100;

}  // namespace

void Link::Describe(Fields& fields) {
    fields("fromNode", m_FromNode);
    fields("toNode", m_ToNode);
}

void Link::OnWake() {
    m_FromNode->RegisterLink(*this);
}

float Link::GetLength() const {
    if (!m_Length) m_Length = Measure();
    return *m_Length;
}

Vec3 Link::GetPositionByDistance(float distance) const {
    // A link of no length uses time 0, which avoids dividing by zero and for a teleport still
    // yields the far node.
    return GetPositionByTime(GetLength() > 0 ? distance / GetLength() : 0);
}

Vec3 Link::From() const {
    return m_FromNode->Object().Position();
}

Vec3 Link::To() const {
    return m_ToNode->Object().Position();
}

Vec3 Link_Straight::GetPositionByTime(float t) const {
    return Lerp(From(), To(), t);
}

void Link_Bezier::Describe(Fields& fields) {
    Link::Describe(fields);
    fields("controlTr", m_ControlTr);
}

Vec3 Link_Bezier::GetPositionByTime(float t) const {
    t = Clamp01(t);
    const Vec3 control = m_ControlTr->Position();
    return Lerp(Lerp(From(), control, t), Lerp(control, To(), t), t);
}

float Link_Bezier::Measure() const {
    const auto point = [this](int index) { return GetPositionByTime(static_cast<float>(index) / kCurveSegments); };
    float length = 0;
    // Sums straight chords between points on the curve, so the result can fall slightly short of
    // the true arc.
    for (int i = 0; i < kCurveSegments; ++i) length += glm::distance(point(i), point(i + 1));
    return length;
}

}  // namespace brindlemar
