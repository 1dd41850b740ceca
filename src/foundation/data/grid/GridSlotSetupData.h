#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/Vector.h"

namespace brindlemar {

/// The cells that a level switches off.
class GridSlotSetupData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec2i> m_DisabledSlots;
};

}  // namespace brindlemar
