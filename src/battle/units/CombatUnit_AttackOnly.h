#pragma once

#include "battle/units/CombatUnit_Attacker.h"

namespace brindlemar {

/// A fighter that stands its ground and attacks whoever comes within its range.
class CombatUnit_AttackOnly : public CombatUnit_Attacker {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

private:
    void Engage(CombatUnit& opponent) override;
};

}  // namespace brindlemar
