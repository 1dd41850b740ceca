/*
 * Reads a currency and an amount from content; each play pays just that, whatever the multiplier.
 */
#include "run/pieces/actions/GridGPObjectAction_EarnCurrency.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void GridGPObjectAction_EarnCurrency::Describe(Fields& fields) {
    fields("currencyType", m_CurrencyType);
    fields("currencyAmount", m_CurrencyAmount);
}

}  // namespace brindlemar
