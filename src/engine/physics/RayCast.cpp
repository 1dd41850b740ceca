/*
 * Asks each live collider on the wanted layers for its distance and keeps the smallest.
 */
#include "engine/physics/RayCast.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {

std::optional<RayHit> CastRay(const Ray& ray, float range, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : LiveList<BoxCollider>::All()) {
        if (!layers.Contains(collider->Object().GetLayer())) continue;
        const std::optional<float> distance = collider->DistanceAlong(ray);
        // A hit at exactly `range` counts. Of two at the same distance the first in the list
        // stays, as only a nearer one replaces it.
        if (!distance || *distance > range || (nearest && *distance >= nearest->distance)) continue;
        nearest = {&collider->Object(), ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace brindlemar
