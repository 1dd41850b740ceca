/*
 * Keeps at most one target for the dragged piece, together with the slots lit up for it. Each
 * AimAt starts with Clear, so a refused aim leaves no target and no highlight.
 */
#include "run/board/ReleaseTarget.h"

#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void ReleaseTarget::Restrict(bool isOn, GridGPDropSlot* dropSlot, GridGPSlot* cell) {
    m_HasReleaseSlotRestriction = isOn;
    m_ReleaseDropSlotRestriction = dropSlot;
    m_ReleaseSlotRestriction = cell;
}

void ReleaseTarget::AimAt(GridGPDropSlot& dropSlot, const GridGPObject& dragged) {
    Clear();
    // A restriction with a null drop slot refuses every drop slot, and the check for cells works
    // the same way.
    if (m_HasReleaseSlotRestriction && &dropSlot != m_ReleaseDropSlotRestriction) return;
    if (dropSlot.IsBusy() && !CanMerge(dragged, *dropSlot.GetObject())) return;
    m_ElligibleDropSlot = &dropSlot;
    Highlight(dropSlot);
}

void ReleaseTarget::AimAt(GridGPObject& piece, const GridGPObject& dragged) {
    Clear();
    if (FindMergeCell(dragged, piece)) m_ElligibleMergeableObject = &piece;
}

void ReleaseTarget::AimAt(GridGPSlot& cell, const GridGPObject& dragged) {
    Clear();
    if (m_HasReleaseSlotRestriction && &cell != m_ReleaseSlotRestriction) return;
    // No fitting cells means nothing is lit and the cell is not accepted. A two-block piece that
    // fits lights two cells, but only the aimed one is stored.
    for (GridGPSlot* covered : dragged.FitCells(cell)) Highlight(*covered);
    if (!m_ElligibleSlots.empty()) m_ElligibleSlot = &cell;
}

void ReleaseTarget::CheckAgain(const GridGPObject& dragged) {
    // Aiming at the same target again repeats its checks, and a failed one leaves it cleared. At
    // most one of these three branches runs.
    if (m_ElligibleDropSlot) AimAt(*m_ElligibleDropSlot, dragged);
    if (m_ElligibleMergeableObject) AimAt(*m_ElligibleMergeableObject, dragged);
    if (m_ElligibleSlot) AimAt(*m_ElligibleSlot, dragged);
}

void ReleaseTarget::Clear() {
    // The lights go out before the list is emptied, as the list is the only record of them.
    for (BoardSlot* slot : m_ElligibleSlots) slot->Highlight(false);
    m_ElligibleSlots.clear();
    m_ElligibleDropSlot = nullptr;
    m_ElligibleMergeableObject = nullptr;
    m_ElligibleSlot = nullptr;
}

void ReleaseTarget::Highlight(BoardSlot& slot) {
    slot.Highlight(true);
    m_ElligibleSlots.emplace_back(&slot);
}

}  // namespace brindlemar
