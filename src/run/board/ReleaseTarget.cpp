#include "run/board/ReleaseTarget.h"

#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void ReleaseTarget::Restrict(bool isOn, GridGPDropSlot* dropSlot, GridGPSlot* cell) {
    m_IsRestricted = isOn;
    m_AllowedDropSlot = dropSlot;
    m_AllowedCell = cell;
}

void ReleaseTarget::AimAt(GridGPDropSlot& dropSlot, const GridGPObject& dragged) {
    Clear();
    if (m_IsRestricted && &dropSlot != m_AllowedDropSlot) return;
    if (dropSlot.IsBusy() && !CanMerge(dragged, *dropSlot.GetObject())) return;
    m_DropSlot = &dropSlot;
    Highlight(dropSlot);
}

void ReleaseTarget::AimAt(GridGPObject& piece, const GridGPObject& dragged) {
    Clear();
    if (FindMergeCell(dragged, piece)) m_Mergeable = &piece;
}

void ReleaseTarget::AimAt(GridGPSlot& cell, const GridGPObject& dragged) {
    Clear();
    if (m_IsRestricted && &cell != m_AllowedCell) return;
    for (GridGPSlot* covered : dragged.FitCells(cell)) Highlight(*covered);
    if (!m_Highlighted.empty()) m_Cell = &cell;
}

void ReleaseTarget::CheckAgain(const GridGPObject& dragged) {
    if (m_DropSlot) AimAt(*m_DropSlot, dragged);
    if (m_Mergeable) AimAt(*m_Mergeable, dragged);
    if (m_Cell) AimAt(*m_Cell, dragged);
}

void ReleaseTarget::Clear() {
    for (BoardSlot* slot : m_Highlighted) slot->Highlight(false);
    m_Highlighted.clear();
    m_DropSlot = nullptr;
    m_Mergeable = nullptr;
    m_Cell = nullptr;
}

void ReleaseTarget::Highlight(BoardSlot& slot) {
    slot.Highlight(true);
    m_Highlighted.emplace_back(&slot);
}

}  // namespace brindlemar
