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
    bool IsRestricted() const { return m_IsRestricted; }

    void AimAt(GridGPDropSlot& dropSlot, const GridGPObject& dragged);
    void AimAt(GridGPObject& piece, const GridGPObject& dragged);
    void AimAt(GridGPSlot& cell, const GridGPObject& dragged);
    /// Drops a target that the board no longer allows: a bomb or a boss may have changed it since.
    void CheckAgain(const GridGPObject& dragged);
    void Clear();

    GridGPDropSlot* DropSlot() const { return m_DropSlot; }
    GridGPObject* Mergeable() const { return m_Mergeable; }
    GridGPSlot* Cell() const { return m_Cell; }

private:
    void Highlight(BoardSlot& slot);

    Handle<GridGPDropSlot> m_DropSlot;
    Handle<GridGPObject> m_Mergeable;
    Handle<GridGPSlot> m_Cell;
    std::vector<Handle<BoardSlot>> m_Highlighted;

    bool m_IsRestricted = false;
    Handle<GridGPDropSlot> m_AllowedDropSlot;
    Handle<GridGPSlot> m_AllowedCell;
};

}  // namespace brindlemar
