/*
 * Works out what a wave pays in tokens and what a card costs, from the rules and the position in
 * the run.
 */
#include "run/cards/CardTokens.h"

#include "engine/Random.h"
#include "engine/math/Numbers.h"

namespace brindlemar::CardTokens {
namespace {

Vec2 PriceFactors(const Rules& rules, CardValue value) {
    if (value == CardValue::LOW) return {rules.minLowCardPriceFactor, rules.maxLowCardPriceFactor};
    if (value == CardValue::MID) return {rules.minMidCardPriceFactor, rules.maxMidCardPriceFactor};
    return {rules.minHighCardPriceFactor, rules.maxHighCardPriceFactor};
}

}  // namespace

int AmountFor(const Rules& rules, int levelIndex, int waveIndex) {
    float amount = rules.countBase;
    if (rules.isMetaCurrency) {
        for (int i = 0; i < levelIndex; ++i) amount *= rules.countMetaFactor;
    }
    // With a base of 10 and a factor of 2, waves 0, 1 and 2 pay 10, 20 and 40. Index -1 skips the
    // loop and gives the base too, which RollPrice relies on at wave 0.
    for (int i = 0; i < waveIndex; ++i) amount *= rules.countWaveFactor;
    return RoundToInt(amount);
}

bool IsPaidAfter(const Rules& rules, int waveIndex, int waveCount) {
    if (!rules.enableSystem) return false;
    // Of 10 waves, indices up to 7 pay; of 9 waves, also up to 7.
    return rules.isMetaCurrency || waveIndex <= waveCount - (waveCount % 2 == 0 ? 3 : 2);
}

std::optional<int> RollPrice(const Rules& rules, CardValue value, int levelIndex, int waveIndex) {
    // No price, rather than a price of 0, is what marks a card as free.
    if (value == CardValue::LOW && Random::Chance(rules.freeCardProba)) return {};
    const int base =
        SaturatingAdd(AmountFor(rules, levelIndex, waveIndex), AmountFor(rules, levelIndex, waveIndex - 1));
    return RoundToInt(Random::Range(PriceFactors(rules, value)) * base);
}

}  // namespace brindlemar::CardTokens
