/*
 * Builds the tree of pieces reached from an entry cell, depth first, by following each piece's out
 * blocks to the slot linked on their right. One visited list is shared by the whole search, so a
 * loop of pieces comes to an end.
 */
#include "run/flow/GridObjectNode.h"

#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

// A missing cell, a cell without a piece and a piece already visited all give an empty node, which
// the caller leaves out. A piece that two branches could reach belongs to the one that gets there
// first.
GridObjectNode Grow(const GridGPSlot* cell, std::vector<const GridGPObject*>& visited) {
    auto* piece = cell ? dynamic_cast<GridGPObject*>(cell->GetEntity()) : nullptr;
    if (!piece || std::ranges::count(visited, piece) > 0) return {};
    visited.push_back(piece);

    GridObjectNode node{.m_Object = piece};
    for (const GridGPBlock* exit : piece->GetOutBlocks()) {
        GridObjectNode next = Grow(exit->GetSlot()->GetRightLink(), visited);
        if (next.m_Object) node.m_NextNodes.push_back(std::move(next));
    }
    return node;
}

}  // namespace

GridObjectNode GridObjectNode::From(const GridGPSlot& entry) {
    std::vector<const GridGPObject*> visited;
    return Grow(&entry, visited);
}

}  // namespace brindlemar
