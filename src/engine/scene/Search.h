#pragma once

#include <functional>

namespace brindlemar {

class SceneObject;

using ObjectFilter = std::function<bool(SceneObject&)>;

/// The matching descendant that is fewest steps down; of equals, the first in scene order.
SceneObject* NearestBelow(const SceneObject& top, const ObjectFilter& matches);

/// Tries `start`, then its descendants, then the same from each ancestor in turn.
SceneObject* NearestAround(SceneObject& start, const ObjectFilter& matches);

}  // namespace brindlemar
