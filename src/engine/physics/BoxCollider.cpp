/*
 * Keeps the collider in the live list between activation and deactivation, which is where
 * `CastRay` finds it, and tests rays against its boxes in local space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Fields.h"
#include "engine/scene/LiveList.h"

namespace brindlemar {

void BoxCollider::Volume::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

void BoxCollider::Describe(Fields& fields) {
    // A lone box can also be described by `center` and `size` directly on the component.
    if (m_Boxes.size() == 1) m_Boxes.front().Describe(fields);
    fields("boxes", m_Boxes);
}

void BoxCollider::OnActivate() {
    LiveList<BoxCollider>::Enter(*this);
}

void BoxCollider::OnDeactivate() {
    LiveList<BoxCollider>::Leave(*this);
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Affine toLocal = Object().ToWorld().Inverse();
    // The direction is not made unit length again, so local distances hold for the world ray as
    // well.
    const Ray local{toLocal.Point(ray.origin), toLocal.Vector(ray.direction)};
    std::optional<float> nearest;
    for (const Volume& box : m_Boxes) {
        const std::optional<float> distance = local.DistanceToBox(box.center, box.size);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace brindlemar
