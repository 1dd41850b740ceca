#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"

namespace brindlemar {

class GridGPEntity;

/// Anything that can sit on the board. The key also names it in the record of an interrupted run.
class GridGPEntityData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::string m_Key;
    Template<GridGPEntity> m_EntityPrefab;
};

}  // namespace brindlemar
