#pragma once

#include <variant>

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace brindlemar {

class CombatUnit;
class SceneObject;

/// Where a walk leads: to a unit for as long as it lives, to an object, or to a point.
using MoveTarget = std::variant<Handle<CombatUnit>, Handle<SceneObject>, Vec3>;

}  // namespace brindlemar
