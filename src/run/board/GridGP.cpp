/*
 * Builds the board's cells and follows pieces from cell to cell to find what a bullet can reach.
 * Generate fills a flat list, and GetSlot relies on its order to turn coordinates into an index.
 * The search takes the piece on the entry cell and goes on through the cell to the right of each
 * of its exits.
 */
#include "run/board/GridGP.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

GridObjectNode FetchNodeFrom(const GridGPSlot* cell, std::vector<const GridGPObject*>& visited) {
    auto* piece = cell ? dynamic_cast<GridGPObject*>(cell->GetEntity()) : nullptr;
    // A piece already visited ends the route, which stops loops and keeps a piece reached twice to
    // one node. An empty cell, or an entity that is not a GridGPObject, ends it too.
    if (!piece || std::ranges::count(visited, piece) > 0) return {};
    visited.push_back(piece);
    GridObjectNode node{.m_Object = piece};
    for (const GridGPBlock* exit : piece->GetOutBlocks()) {
        GridObjectNode next = FetchNodeFrom(exit->GetSlot()->GetRightLink(), visited);
        if (next.m_Object) node.m_NextNodes.push_back(std::move(next));
    }
    return node;
}

}  // namespace

void GridGP::Describe(Fields& fields) {
    fields("topLeftCorner", m_TopLeftCorner);
    fields("size", m_Size);
    fields("slotPrefab", m_SlotPrefab);
    fields("slotSize", m_SlotSize);
    fields("slotContainer", m_SlotContainer);
}

void GridGP::Generate() {
    const Vec3 corner = m_TopLeftCorner->Position();
    for (int x = 0; x < m_Size.x; ++x) {
        for (int y = 0; y < m_Size.y; ++y) {
            const Vec3 position{corner.x + m_SlotSize.x * x, corner.y - m_SlotSize.y * y, 0};
            m_Slots.emplace_back(m_SlotPrefab.SpawnAt(position, m_SlotContainer))->SetCoords(*this, {x, y});
        }
    }
}

GridGPSlot* GridGP::GetSlot(Vec2i coords) const {
    if (coords.x < 0 || coords.x >= m_Size.x || coords.y < 0 || coords.y >= m_Size.y) return nullptr;
    // With a size of 4 by 3, cell (2, 1) is at 2 * 3 + 1 = 7.
    const int index = coords.x * m_Size.y + coords.y;
    // The list is empty until Generate has run, so valid coordinates alone do not prove that the
    // cell exists.
    return HasIndex(m_Slots, index) ? m_Slots[index].Get() : nullptr;
}

GridGPSlot* GridGP::GetRandomFreeSlot() const {
    std::vector<GridGPSlot*> free;
    for (GridGPSlot* cell : m_Slots) {
        if (!cell->IsBusy()) free.push_back(cell);
    }
    return free.empty() ? nullptr : Random::Pick(free);
}

void GridGP::ClearSelectors() {
    for (GridGPSlot* cell : m_Slots) cell->EnableSelector(false);
}

GridObjectNode GridGP::GetNodeFromCoords(Vec2i entry) const {
    std::vector<const GridGPObject*> visited;
    return FetchNodeFrom(GetSlot(entry), visited);
}

}  // namespace brindlemar
