#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

class SceneObject;

/// Where a point of the space that `object` lives in shows on the screen. Under a screen that is the point itself;
/// in the world it is where the main camera sees it.
Vec2 ToScreenSpace(const SceneObject& object, Vec3 point);

/// The way back, onto the plane of the object.
Vec3 FromScreenSpace(const SceneObject& object, Vec2 point);

/// A point of the screen in the object's own space.
Vec2 ToLocalSpace(const SceneObject& object, Vec2 point);

}  // namespace brindlemar
