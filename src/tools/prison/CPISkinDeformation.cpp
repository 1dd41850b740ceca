/*
 * Bends a chain of bones and blends a tint by a percentage set from outside. Waking records the
 * rest positions, and each frame works from those instead of the current ones, so the bend does
 * not add up and can also shrink.
 */
#include "tools/prison/CPISkinDeformation.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painted.h"

namespace brindlemar {

namespace {

// The cross product's part along the axis gives the sign: about Z, (0, 1, 0) to (-1, 0, 0) is 90
// degrees, and to (1, 0, 0) is -90.
float SignedAngle(Vec3 from, Vec3 to, int axis) {
    return glm::degrees(std::atan2(glm::cross(from, to)[axis], glm::dot(from, to)));
}

}  // namespace

void CPISkinDeformation::Describe(Fields& fields) {
    fields("bones", m_Bones);
    // OnFrame divides by the count less one, and a direction needs two neighbouring bones.
    fields.Check("bones", m_Bones.size() >= 2, "needs two or more");
    fields("curve", m_Curve);
    fields("maxDeformation", m_MaxDeformation);
    fields("moveAxis", m_MoveAxis);
    fields("rotLocalAxis", m_RotLocalAxis);
    fields("rotDir", m_RotDir);
    fields("fromColor", m_FromColor);
    fields("toColor", m_ToColor);
}

void CPISkinDeformation::OnWake() {
    // Turns the axis into the object's own space, then restores its given length, which the
    // object's scale could have changed.
    m_MoveLocalAxis = Direction(Object().ToWorld().Inverse().Vector(m_MoveAxis)) * glm::length(m_MoveAxis);
    for (const auto& bone : m_Bones) m_BasePositions.push_back(bone->LocalPosition());
    for (Painted* renderer : Object().GetAllBelow<Painted>()) m_Renderers.emplace_back(renderer);
}

void CPISkinDeformation::OnFrame() {
    const float percent = Clamp01(m_DeformationPercent);
    for (const auto& renderer : m_Renderers) renderer->SetColor(Lerp(m_FromColor, m_ToColor, percent));
    for (int k = 0; k < Count(m_Bones); ++k) {
        // Spreads the curve over the chain: of five bones, the third reads it at 2 / 4 = 0.5.
        const float bend = m_Curve.Evaluate(static_cast<float>(k) / (Count(m_Bones) - 1));
        m_Bones[k]->SetLocalPosition(m_BasePositions[k] + m_MoveLocalAxis * bend * m_MaxDeformation * percent);
    }
    // Must follow the moves, as it takes its directions from the new positions.
    TurnBonesAlongTheChain();
}

void CPISkinDeformation::TurnBonesAlongTheChain() const {
    const int axis = static_cast<int>(m_RotLocalAxis);
    for (int k = 0; k < Count(m_Bones); ++k) {
        // The last bone has no successor, so it shares the link before it: of four bones, both 2
        // and 3 use link 2.
        const int link = std::min(k, Count(m_Bones) - 2);
        const Vec3 direction = Direction(m_Bones[link + 1]->Position() - m_Bones[link]->Position());
        Vec3 rotation = m_Bones[k]->LocalRotation();
        rotation[axis] = SignedAngle(m_RotDir, direction, axis);
        m_Bones[k]->SetLocalRotation(rotation);
    }
}

}  // namespace brindlemar
