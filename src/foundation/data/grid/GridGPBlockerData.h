#pragma once

#include "engine/math/Color.h"
#include "foundation/data/grid/GridGPEntityData.h"

namespace brindlemar {

/// Locked cells that the player buys open.
class GridGPBlockerData : public GridGPEntityData {
public:
    void Describe(Fields& fields) override;

    /// Once for all worlds with fixed weapons; world by world in the other weapon modes.
    bool IsUnlocked() const;
    void Unlock() const;
    int GetUnlockPrice() const;

    Vec2i m_Coords{};
    int m_UnlockPrice = 0;
    int m_HCReward = 0;
    Color m_BuyableColor;
    Color m_RVColor;
    Color m_NonBuyableColor;
};

}  // namespace brindlemar
