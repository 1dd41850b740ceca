#pragma once

#include "foundation/data/cards/CardData.h"
#include "foundation/remote/BalancingRecords.h"

/// The economy of the tokens that waves pay and cards cost.
namespace brindlemar::CardTokens {

using Rules = RemoteClasses::CardCurrency;

int AmountFor(const Rules& rules, int levelIndex, int waveIndex);
/// Tokens that end with the run are not paid once no chest is left to spend them at.
bool IsPaidAfter(const Rules& rules, int waveIndex, int waveCount);
/// A random multiple of what this wave and the one before it paid; none when the card comes out free.
std::optional<int> RollPrice(const Rules& rules, CardValue value, int levelIndex, int waveIndex);

}  // namespace brindlemar::CardTokens
