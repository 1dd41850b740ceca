/*
 * Lays a list of nodes out as one line of links and maps a distance along it to a position. The
 * links are looked up on first use, so they must have registered with their nodes before that.
 * Agents queue in the order they register, and each is checked against the one just before it.
 */
#include "run/path/NodePath.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "platform/Log.h"
#include "run/path/Link.h"
#include "run/path/Node.h"
#include "run/path/NodeAgent.h"

namespace brindlemar {

void NodePath::Describe(Fields& fields) {
    fields("path", m_Path);
    fields.Check("path", m_Path.size() >= 2, "needs two nodes");
    fields("queueDistance", m_QueueDistance);
}

Vec3 NodePath::GetStart() const {
    return m_Path.front()->Object().Position();
}

float NodePath::GetLength() {
    ComputeCache();
    return m_Length;
}

Vec3 NodePath::GetPosByDistance(float distance) {
    ComputeCache();
    // With links of 3 and 5, a distance of 4 becomes 1 on the second link. The strict comparison
    // skips links of no length.
    for (const Link* link : m_NodeLinks) {
        if (distance < link->GetLength()) return link->GetPositionByDistance(distance);
        distance -= link->GetLength();
    }
    return m_NodeLinks.back()->GetPositionByTime(1);
}

Vec3 NodePath::MoveByDistance(float distance, bool& hasEnded) {
    hasEnded = distance >= GetLength();
    return GetPosByDistance(distance);
}

float NodePath::GetNodeDistance(const Node& node) {
    ComputeCache();
    float distance = 0;
    // m_Path[i] is the start of link i, so the sum stops on reaching the node; the last node
    // starts no link and gets the full length.
    for (int i = 0; i < Count(m_NodeLinks) && m_Path[i] != &node; ++i) distance += m_NodeLinks[i]->GetLength();
    return distance;
}

bool NodePath::CanMove(QueuePlace place, float distance) const {
    // With the agent ahead at 10 and a gap of 2, moving to 7.5 is allowed and to 8 is not.
    return place == m_AgentQueue.begin() || (*std::prev(place))->GetDistance() - distance > m_QueueDistance;
}

void NodePath::ComputeCache() {
    if (!m_NodeLinks.empty()) return;
    for (int i = 1; i < Count(m_Path); ++i) {
        Link* link = m_Path[i - 1]->GetLink(*m_Path[i]);
        if (!link) Log::Fatal("No link of the path leads to " + m_Path[i]->Object().Name());
        m_NodeLinks.emplace_back(link);
        m_Length += link->GetLength();
    }
}

}  // namespace brindlemar
