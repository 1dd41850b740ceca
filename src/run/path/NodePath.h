#pragma once

#include <list>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace brindlemar {

class Fields;
class Link;
class Node;
class NodeAgent;

/// A route over linked nodes, and the queue of the agents that travel it. It is measured once, on first use.
class NodePath {
public:
    using QueuePlace = std::list<const NodeAgent*>::const_iterator;

    void Describe(Fields& fields);

    Vec3 GetStart() const;
    float GetLength();
    /// The end of the path for any distance beyond it.
    Vec3 GetPosByDistance(float distance);
    /// The same, telling whether the end was reached.
    Vec3 MoveByDistance(float distance, bool& hasEnded);
    /// The whole length for a node that is not on the path.
    float GetNodeDistance(const Node& node);

    QueuePlace RegisterAgent(const NodeAgent& agent) { return m_AgentQueue.insert(m_AgentQueue.end(), &agent); }
    void UnregisterAgent(QueuePlace place) { m_AgentQueue.erase(place); }
    /// Whether going on to `distance` keeps the gap to the agent ahead.
    bool CanMove(QueuePlace place, float distance) const;

private:
    void ComputeCache();

    std::vector<Handle<Node>> m_Path;
    float m_QueueDistance = 0;
    std::vector<Handle<Link>> m_NodeLinks;
    float m_Length = 0;
    std::list<const NodeAgent*> m_AgentQueue;
};

}  // namespace brindlemar
