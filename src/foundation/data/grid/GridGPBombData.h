#pragma once

#include "foundation/data/grid/GridGPEntityData.h"

namespace brindlemar {

/// A bomb dropped on the board: its countdown and what its blast costs.
class GridGPBombData : public GridGPEntityData {
public:
    void Describe(Fields& fields) override;

    int m_SecBeforeExplosion = 0;
    int m_Malus = 0;
};

}  // namespace brindlemar
