#pragma once

#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Pays a fixed amount of any currency.
class GridGPObjectAction_EarnCurrency : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;

private:
    void OnPlay(const FlowHit& hit) override { hit.Earn(m_CurrencyType, m_CurrencyAmount); }

    GameCurrencyType m_CurrencyType = GameCurrencyType::InLevel;
    int m_CurrencyAmount = 0;
};

}  // namespace brindlemar
