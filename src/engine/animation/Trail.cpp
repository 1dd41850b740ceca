/*
 * Draws a ribbon through recent positions of the object. Each Draw first lets Record drop expired
 * marks and add a new one, then BuildRibbon remakes the whole mesh from what is left. The mesh is
 * built from positions rather than offsets, so the painter's transform is reset before it is
 * drawn.
 */
#include "engine/animation/Trail.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"

namespace brindlemar {
namespace {

/// In design pixels. Marks that are closer together give no reliable direction.
constexpr float kShortestStep = 2;

}  // namespace

void Trail::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("life", m_Life);
    // BuildRibbon divides by the life.
    fields.Check("life", m_Life > 0, "must be above 0");
    fields("width", m_Width);
    fields("tail", m_TailTint);
    fields("sprite", m_Sprite);
    fields("clock", m_Clock);
}

void Trail::Draw(Painter& painter) {
    const double now = Time::Exact(m_Clock);
    const float artPixel = painter.GetState().artPixel;
    Record(now, artPixel);
    BuildRibbon(now, m_Width * artPixel * glm::length(Object().ToWorld().Vector(kUp)));
    painter.SetTransform({});
    painter.DrawMesh(m_Ribbon, m_Sprite, GetPaint());
}

void Trail::Record(double now, float artPixel) {
    std::erase_if(m_Marks, [&](const Mark& mark) { return now - mark.time > m_Life; });
    const Vec2 position = Object().Position();
    // An object that stands still adds no marks, so its ribbon shrinks away as the old ones
    // expire.
    if (m_Marks.empty() || glm::distance(position, m_Marks.back().position) >= kShortestStep * artPixel) {
        m_Marks.push_back({position, now});
    }
}

void Trail::BuildRibbon(double now, float width) {
    m_Ribbon.points.clear();
    m_Ribbon.triangles.clear();
    for (int i = 0; i < Count(m_Marks); ++i) {
        const Vec3 along = Direction({ClampedAt(m_Marks, i + 1).position - ClampedAt(m_Marks, i - 1).position, 0});
        // Runs from 1 for a new mark to 0 at the end of its life. With a life of 0.2, a mark 0.05
        // old gives 0.75, hence three quarters of the width.
        const float fresh = Clamp01(1 - static_cast<float>(now - m_Marks[i].time) / m_Life);
        const Vec3 middle(m_Marks[i].position, 0);
        const Vec3 side = Vec3(-along.y, along.x, 0) * (width * fresh / 2);
        const Color color = Lerp(m_TailTint, Color(), fresh);
        m_Ribbon.points.push_back({middle - side, {fresh, 0}, color});
        m_Ribbon.points.push_back({middle + side, {fresh, 1}, color});
        if (i == 0) continue;
        // Mark i owns points 2i and 2i + 1. For i = 1 this gives the triangles 0, 1, 2 and 1, 3,
        // 2, which join it to the mark before.
        for (const int corner : {-2, -1, 0, -1, 1, 0}) m_Ribbon.triangles.push_back(2 * i + corner);
    }
}

}  // namespace brindlemar
