#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Link;

/// A point that paths run through. It knows the one-way links that start from it.
class Node : public Component {
public:
    void RegisterLink(Link& link);
    /// None when no link leads there.
    Link* GetLink(const Node& to) const;
    bool IsNodeReachable(const Node& to) const { return GetLink(to) != nullptr; }

private:
    std::vector<Handle<Link>> m_Links;
};

}  // namespace brindlemar
