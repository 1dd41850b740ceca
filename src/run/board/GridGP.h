#pragma once

#include "engine/content/Template.h"
#include "run/flow/GridObjectNode.h"

namespace brindlemar {

class GridGPSlot;

/// Makes and holds the cells of the board.
class GridGP : public Component {
public:
    void Describe(Fields& fields) override;

    void Generate();

    Vec2 GetSlotSize() const { return m_SlotSize; }
    /// None outside the board.
    GridGPSlot* GetSlot(Vec2i coords) const;
    /// Column by column from the left, each from the top.
    const std::vector<Handle<GridGPSlot>>& GetSlots() const { return m_Slots; }
    GridGPSlot* GetRandomFreeSlot() const;

    void ClearSelectors();

    /// The pieces that bullets reach from that cell. Each is in the tree once, under the first route to it, depth
    /// first.
    GridObjectNode GetNodeFromCoords(Vec2i entry) const;

private:
    Handle<SceneObject> m_TopLeftCorner;
    Vec2i m_Size{1, 1};
    Template<GridGPSlot> m_SlotPrefab;
    Vec2 m_SlotSize{1, 1};
    Handle<SceneObject> m_SlotContainer;
    std::vector<Handle<GridGPSlot>> m_Slots;
};

}  // namespace brindlemar
