#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/scene/Layer.h"

namespace brindlemar {

class SceneObject;

struct RayHit {
    SceneObject* object = nullptr;
    Vec3 point;
    float distance = 0;
};

/// The nearest live collider on one of `layers` that the ray enters within `range`.
std::optional<RayHit> CastRay(const Ray& ray, float range, LayerMask layers);

}  // namespace brindlemar
