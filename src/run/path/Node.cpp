/*
 * Keeps a node's outgoing links as they register and finds the first one that ends at a given
 * node.
 */
#include "run/path/Node.h"

#include "run/path/Link.h"

namespace brindlemar {

void Node::RegisterLink(Link& link) {
    m_Links.emplace_back(&link);
}

Link* Node::GetLink(const Node& to) const {
    for (Link* link : m_Links) {
        if (&link->GetToNode() == &to) return link;
    }
    return nullptr;
}

}  // namespace brindlemar
