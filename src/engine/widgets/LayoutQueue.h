#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class Box;

/// The boxes whose content has changed. A frame in which nothing did spends nothing on layout.
class LayoutQueue {
public:
    static LayoutQueue& Current();

    void Add(Box& box);
    /// Measures and arranges until every box is at rest.
    void Settle();
    /// Anchors every screen anew after the window has changed shape.
    void FollowViewport();

private:
    std::vector<Handle<Box>> m_Boxes;
    bool m_IsSettling = false;
};

}  // namespace brindlemar
