#pragma once

#include "foundation/data/permacards/PermaCardData.h"

namespace brindlemar {

/// Changes a stat of the hero, of the run or of one weapon as a run starts.
class PermaCardData_ModifyStat : public PermaCardData {
public:
    enum class ApplyMode { GENERAL, WEAPON_INDEX };

    void Describe(Fields& fields) override;
    void ApplyOnLaunch(CombatUnit_Character& hero) const override;

private:
    ApplyMode m_ApplyMode = ApplyMode::GENERAL;
    int m_WeaponIndex = 0;
};

}  // namespace brindlemar
