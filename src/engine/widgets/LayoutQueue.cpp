#include "engine/widgets/LayoutQueue.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Box.h"

namespace brindlemar {

LayoutQueue& LayoutQueue::Current() {
    return Engine::Current().Shared<LayoutQueue>();
}

void LayoutQueue::Add(Box& box) {
    m_Boxes.emplace_back(&box);
}

// Children are queued after their parents, so going backwards measures most of them before they are arranged.
void LayoutQueue::Settle() {
    if (std::exchange(m_IsSettling, true)) return;
    while (!m_Boxes.empty()) {
        Box* box = m_Boxes.back();
        m_Boxes.pop_back();
        if (box) box->Refresh();
    }
    m_IsSettling = false;
}

void LayoutQueue::FollowViewport() {
    Box::PlaceBoxesBelow(Scenes::Root());
}

}  // namespace brindlemar
