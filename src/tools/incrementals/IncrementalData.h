#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// An upgrade whose price grows with each step. The demo keeps no progress, so every upgrade stays at step 0.
class IncrementalData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int GetStep() const { return 0; }
    /// Where a game that adopts the demo would store the next step.
    void StepUp() const {}

    int GetPrice(int step) const;
    int GetValue(int step) const;
    std::string GetFormatedValue(int step) const;
    bool IsMax(int step) const { return m_MaxStep != kNoMaximum && step >= m_MaxStep; }
    /// There is no currency to pay with, so only what costs nothing can be bought.
    bool IsBuyable(int step) const { return !IsMax(step) && GetPrice(step) <= 0; }

    int m_Order = 0;
    std::string m_Key;
    std::string m_NameText;
    Sprite m_Icon;

private:
    static constexpr int kNoMaximum = -1;

    int m_BasePrice = 0;
    int m_BaseValue = 0;
    int m_ValueOffset = 0;
    /// "@" stands for the value.
    std::string m_ValueFormat = "@";
    int m_MaxStep = kNoMaximum;
    float m_Factor = 1;
};

}  // namespace brindlemar
