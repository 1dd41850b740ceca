#pragma once

#include "foundation/data/permacards/PermaCardData.h"

namespace brindlemar {

/// Sets a stat of the game for as long as it is equipped, in the main menu too.
class PermaCardData_OverrideGlobalStat : public PermaCardData {
public:
    void Describe(Fields& fields) override;
    void ApplyOnPrepa() const override { Override(Value()); }
    void UnapplyOnPrepa() const override { Override(m_DefaultValue); }

private:
    void Override(float value) const;

    float m_DefaultValue = 0;
};

}  // namespace brindlemar
