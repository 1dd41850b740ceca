/*
 * Stores which entity covers a cell, and finds neighbours through the grid, so SetCoords must run
 * before GetNeighbour.
 */
#include "run/board/GridGPSlot.h"

#include "engine/content/Fields.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {

void GridGPSlot::Describe(Fields& fields) {
    BoardSlot::Describe(fields);
    fields("selector", m_Selector);
}

void GridGPSlot::OnWake() {
    BoardSlot::OnWake();
    EnableSelector(false);
}

void GridGPSlot::SetCoords(GridGP& grid, Vec2i coords) {
    m_Grid = &grid;
    m_Coords = coords;
}

GridGPSlot* GridGPSlot::GetNeighbour(Vec2i offset) const {
    return m_Grid->GetSlot(m_Coords + offset);
}

void GridGPSlot::SetBusy(GridGPEntity* entity) {
    // This changes only the cell's side of the link; GridGPBlock::SetAttached updates the block's
    // side along with it.
    m_Entity = entity;
}

void GridGPSlot::EnableSelector(bool enable) {
    m_Selector->SetActive(enable);
}

}  // namespace brindlemar
