#pragma once

#include <vector>

#include "engine/content/DataAsset.h"

namespace brindlemar {

class GridGPObjectData;

/// The pieces that a level sells under the board's new rules.
class GridGPSetData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<const GridGPObjectData*> m_Objects;
};

}  // namespace brindlemar
