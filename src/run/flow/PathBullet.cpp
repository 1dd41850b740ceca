/*
 * Moves an item along a path through its NodeAgent, sized by the number of bullets it stands for,
 * and hands the item to the callback when the path ends.
 */
#include "run/flow/PathBullet.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "run/path/NodeAgent.h"

namespace brindlemar {

void PathBullet::Describe(Fields& fields) {
    fields("nodeAgent", m_NodeAgent);
    fields("scaleByCount", m_ScaleByCount);
}

void PathBullet::PlayPath(NodePath& path, int count, float sideOffset, std::function<void(PathBullet&)> onEnd) {
    m_Count = count;
    // The scales are listed from a count of 1, so a count of 3 asks for index 2.
    Object().SetLocalScale(ClampedAt(m_ScaleByCount, count - 1));
    // The callback refers to this object, so the path must not outlive it; OnDestroy stops it.
    m_NodeAgent->Play(path, sideOffset, [this, onEnd = std::move(onEnd)] { onEnd(*this); });
}

void PathBullet::StopPath() {
    m_NodeAgent->Stop();
}

}  // namespace brindlemar
