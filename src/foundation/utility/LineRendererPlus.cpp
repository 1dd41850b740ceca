/*
 * Builds a ribbon mesh with two vertices for each point, one on either side of the line, and two
 * triangles between neighbouring points. New positions show only after Generate is called again.
 */
#include "foundation/utility/LineRendererPlus.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/MeshRenderer.h"

namespace brindlemar {

void LineRendererPlus::Describe(Fields& fields) {
    fields("doubleFace", m_DoubleFace);
    fields("thickness", m_Thickness);
    // Generate divides by the thickness.
    fields.Check("thickness", m_Thickness > 0, "must be above zero");
    fields("positions", m_Positions);
}

void LineRendererPlus::Generate() {
    Mesh mesh;
    float length = 0;
    for (int k = 0; k < Count(m_Positions); ++k) {
        const Vec3 point = m_Positions[k];
        const Vec3 back = ClampedAt(m_Positions, k - 1) - point;
        // The first point has no segment behind it: its back vector is zero and gives no
        // direction, so a fixed side is used.
        const Vec3 side = (k == 0 ? kRight : Direction(glm::cross(back, kUp))) * m_Thickness;
        length += glm::length(back);
        // Dividing by the thickness keeps the picture's proportions: at thickness 0.5, a length of
        // 2 gives a coordinate of 4.
        mesh.points.push_back({point - side, {0, length / m_Thickness}, {}});
        mesh.points.push_back({point + side, {1, length / m_Thickness}, {}});
    }
    // Point k owns vertices 2k and 2k + 1, so each step of two joins one pair of points. Fewer
    // than two points give no triangles.
    for (int i = 0; i + 3 < Count(mesh.points); i += 2) {
        mesh.triangles.insert(mesh.triangles.end(), {i + 1, i, i + 3, i, i + 2, i + 3});
        // The same two triangles wound the other way, to face the opposite side.
        if (m_DoubleFace) mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + 3, i + 2, i, i + 3});
    }
    MeshRenderer* renderer = Object().Get<MeshRenderer>();
    (renderer ? *renderer : Object().Add<MeshRenderer>()).SetMesh(std::move(mesh));
}

}  // namespace brindlemar
