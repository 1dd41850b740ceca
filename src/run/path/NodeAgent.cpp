/*
 * Advances an agent each frame by speed times the time step, if the queue lets it, and turns the
 * path position into a place and a facing. Play joins the path's queue and Stop leaves it.
 * Reaching the end only sets a flag and calls back, so the agent still counts for those behind it.
 */
#include "run/path/NodeAgent.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void NodeAgent::Describe(Fields& fields) {
    fields("speed", m_Speed);
}

void NodeAgent::Play(NodePath& path, float sideOffset, std::function<void()> onEnd) {
    // Leaves any earlier queue first, because m_QueuePlace is about to be overwritten and is the
    // only way to remove the old entry.
    Stop();
    m_NodePath = &path;
    m_QueuePlace = path.RegisterAgent(*this);
    m_IsPathFinished = false;
    m_Distance = 0;
    m_XOffset = sideOffset;
    m_EndCallback = std::move(onEnd);
    m_LastLocalPos = Object().LocalPosition();
}

void NodeAgent::Stop() {
    if (m_NodePath) std::exchange(m_NodePath, nullptr)->UnregisterAgent(m_QueuePlace);
}

void NodeAgent::OnFrame() {
    if (!m_NodePath || m_IsPathFinished) return;
    const float next = m_Distance + m_Speed * Time::Delta();
    // A paused frame gives no heading, and would put every agent back on the path's centre line.
    if (next == m_Distance || !m_NodePath->CanMove(m_QueuePlace, next)) return;

    MoveTo(m_NodePath->MoveByDistance(next, m_IsPathFinished));
    if (!m_IsPathFinished) {
        m_Distance = next;
    } else if (m_EndCallback) {
        m_EndCallback();
    }
}

void NodeAgent::MoveTo(Vec3 position) {
    Object().SetPosition(position);
    const Vec3 onPath = Object().LocalPosition();
    // The stored position is the one on the path, before the side offset, so the offset does not
    // bend the next heading.
    const Vec3 heading = onPath - std::exchange(m_LastLocalPos, onPath);
    Object().SetAngle(AngleOf(heading));
    Object().SetLocalPosition(onPath + Direction(glm::cross(heading, kForward)) * m_XOffset);
}

}  // namespace brindlemar
