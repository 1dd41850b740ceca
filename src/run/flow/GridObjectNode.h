#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class GridGPObject;

/// A piece that a weapon's bullets reach, and the pieces they go on to. An empty tree is a root without a piece.
struct GridObjectNode {
    /// Visits every piece of the tree, each before those that follow it.
    template <class Visitor>
    void ForEachPiece(Visitor&& visit) const {
        if (!m_Object) return;
        visit(*m_Object);
        for (const GridObjectNode& next : m_NextNodes) next.ForEachPiece(visit);
    }

    Handle<GridGPObject> m_Object;
    std::vector<GridObjectNode> m_NextNodes;
};

}  // namespace brindlemar
