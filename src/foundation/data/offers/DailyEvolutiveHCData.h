#pragma once

#include "engine/content/DataAsset.h"

namespace brindlemar {

/// One step of the shop's ladder of hard currency.
class DailyEvolutiveHCData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Otherwise it is claimed through a reward request.
    bool m_IsFree = false;
    int m_HCReward = 0;
};

}  // namespace brindlemar
