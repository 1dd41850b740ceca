#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "run/path/NodePath.h"

namespace brindlemar {

/// Moves its object along a path in game time, facing the way it goes and keeping its distance to the agent ahead.
class NodeAgent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Rides `sideOffset` to the right of the path. At the end it calls back once, and holds its place in the queue
    /// until it is stopped; its owner stops it before either it or the path goes away.
    void Play(NodePath& path, float sideOffset, std::function<void()> onEnd);
    void Stop();
    float GetDistance() const { return m_Distance; }

private:
    void MoveTo(Vec3 position);

    float m_Speed = 0;
    NodePath* m_NodePath = nullptr;
    NodePath::QueuePlace m_QueuePlace;
    bool m_IsPathFinished = false;
    float m_XOffset = 0;
    float m_Distance = 0;
    Vec3 m_LastLocalPos{0};
    std::function<void()> m_EndCallback;
};

}  // namespace brindlemar
