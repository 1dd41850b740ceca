#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brindlemar {

class NodeAgent;
class NodePath;

/// An item on a conveyor, which carries one to four bullets.
class PathBullet : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { StopPath(); }

    void PlayPath(NodePath& path, int count, float sideOffset, std::function<void(PathBullet&)> onEnd);
    void StopPath();
    int GetCount() const { return m_Count; }

private:
    Handle<NodeAgent> m_NodeAgent;
    std::vector<float> m_ScaleByCount{1};
    int m_Count = 0;
};

}  // namespace brindlemar
