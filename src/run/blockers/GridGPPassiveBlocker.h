#pragma once

#include "run/board/GridGPEntity.h"

namespace brindlemar {

/// Switches a cell off for the whole run.
class GridGPPassiveBlocker : public GridGPEntity {
public:
    void SetData(const GridGPEntityData*) override {}
};

}  // namespace brindlemar
