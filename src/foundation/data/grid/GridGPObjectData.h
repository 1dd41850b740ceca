#pragma once

#include "engine/math/Color.h"
#include "foundation/data/grid/GridGPEntityData.h"

namespace brindlemar {

class GridGPObjectAction;

/// A piece: its shapes, its colours, what it does when a bullet passes and what two of it merge into.
class GridGPObjectData : public GridGPEntityData {
public:
    void Describe(Fields& fields) override;

    std::vector<Template<GridGPEntity>> m_RotationPrefabs;
    /// None for a piece that does not merge under the old rules.
    const GridGPObjectData* m_MergeData = nullptr;
    float m_DropSlotScaleFactor = 1;
    int m_SellingPrice = 0;
    Color m_ActiveColor;
    Color m_PassiveColor;
    std::vector<Template<GridGPObjectAction>> m_ActionPrefabs;
};

}  // namespace brindlemar
