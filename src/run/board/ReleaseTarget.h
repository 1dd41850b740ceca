#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class BoardSlot;
class GridGPDropSlot;
class GridGPObject;
class GridGPSlot;

/// Where a dragged piece would go if it were let go: a drop slot, a piece to merge with, a cell, or nowhere.
/// Aiming at something forgets the previous target, even when the piece cannot go to the new one.
class ReleaseTarget {
public:
    /// While restricted, only that drop slot and that cell are accepted.
    void Restrict(bool isOn, GridGPDropSlot* dropSlot, GridGPSlot* cell);
    bool IsRestricted() const { return m_HasReleaseSlotRestriction; }

    void AimAt(GridGPDropSlot& dropSlot, const GridGPObject& dragged);
    void AimAt(GridGPObject& piece, const GridGPObject& dragged);
    void AimAt(GridGPSlot& cell, const GridGPObject& dragged);
    /// Drops a target that the board no longer allows: a bomb or a boss may have changed it since.
    void CheckAgain(const GridGPObject& dragged);
    void Clear();

    GridGPDropSlot* DropSlot() const { return m_ElligibleDropSlot; }
    GridGPObject* Mergeable() const { return m_ElligibleMergeableObject; }
    GridGPSlot* Cell() const { return m_ElligibleSlot; }

private:
    void Highlight(BoardSlot& slot);

    Handle<GridGPDropSlot> m_ElligibleDropSlot;
    Handle<GridGPObject> m_ElligibleMergeableObject;
    Handle<GridGPSlot> m_ElligibleSlot;
    /// What is highlighted: the drop slot, or the cells that the piece would cover.
    std::vector<Handle<BoardSlot>> m_ElligibleSlots;

    bool m_HasReleaseSlotRestriction = false;
    Handle<GridGPDropSlot> m_ReleaseDropSlotRestriction;
    Handle<GridGPSlot> m_ReleaseSlotRestriction;
};

}  // namespace brindlemar
