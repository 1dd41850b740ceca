#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Sells pieces for the in-level currency, each dearer than the last, and keeps the buy button up to date.
class PieceShop : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    /// Before the run's discounts.
    int BasePrice() const;
    int Price() const;
    /// Does nothing without the money or without a free drop slot.
    void Buy();
    void RefreshButtons();

    int BoughtCount() const { return m_ILCPriceIndex; }
    void SetBoughtCount(int count) { m_ILCPriceIndex = count; }

private:
    bool CanBuy() const;

    int m_ILCPriceBase = 0;
    int m_ILCPriceOffset = 0;

    int m_ILCPriceIndex = 0;
};

}  // namespace brindlemar
