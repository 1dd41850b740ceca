#pragma once

#include "run/board/BoardSlot.h"

namespace brindlemar {

class GridGP;
class GridGPEntity;

/// One cell of the board.
class GridGPSlot : public BoardSlot {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void SetCoords(GridGP& grid, Vec2i coords);
    /// The column from the left and the row from the top.
    Vec2i GetCoords() const { return m_Coords; }
    /// The cell that many columns and rows away; none beyond the board's edge.
    GridGPSlot* GetNeighbour(Vec2i offset) const;
    GridGPSlot* GetRightLink() const { return GetNeighbour({1, 0}); }

    bool IsBusy() const { return GetEntity() != nullptr; }
    GridGPEntity* GetEntity() const { return m_Entity; }
    /// No entity frees the cell.
    void SetBusy(GridGPEntity* entity);

    void EnableSelector(bool enable);

private:
    Handle<SceneObject> m_Selector;
    Handle<GridGP> m_Grid;
    Handle<GridGPEntity> m_Entity;
    Vec2i m_Coords{0, 0};
};

}  // namespace brindlemar
