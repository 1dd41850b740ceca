/*
 * Turns the balancing values into the prices of evolving, hero life upgrades and normal summons.
 * Upgrades and summons each have a float cost and an integer price derived from it, so a caller
 * can see a cost outgrow a wallet before trusting the price.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Numbers.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar::RemoteClasses {
namespace {

/// What an evolve's price is rounded to.
constexpr int kEvolvePriceStep = 1000;
/// Stands in for a summon's price that outgrows an integer.
constexpr int kOverflowPrice = 2'147'483'547;

}  // namespace

// With factor 2, a reward of 1290 gives 2.58 steps, so 3000; timeline index 2 at 0.05 adds 300,
// and world index 1 at 0.02 adds 66, for 3366. Only the base is a multiple of the step, and under
// half a step it is 0.
int GeneralBalancing::EvolvePrice(int levelReward, int timelineIndex, int worldIndex) const {
    const float steps = evolvePriceFactor * static_cast<float>(levelReward) / kEvolvePriceStep;
    const int base = SaturatingMultiply(RoundToInt(steps), kEvolvePriceStep);
    // A negative increase counts as no increase, never as a discount.
    const float timelineShare =
        std::min(std::max(evolvePriceTimelineInc * static_cast<float>(timelineIndex), 0.f), evolvePriceTimelineMax);
    const int inTimeline = SaturatingAdd(base, RoundToInt(timelineShare * static_cast<float>(base)));
    const float ageShare = evolvePriceAgeInc * static_cast<float>(worldIndex) * static_cast<float>(inTimeline);
    return SaturatingAdd(inTimeline, RoundToInt(ageShare));
}

// `worldIndex` must lie within `priceBase`.
float LifeBalancing::UpgradeCost(int worldIndex, int level) const {
    return Arithmetic::Compound(static_cast<float>(priceBase[worldIndex]), priceMultiplier, level);
}

int LifeBalancing::UpgradePrice(int worldIndex, int level) const {
    return Arithmetic::FloorPrice(UpgradeCost(worldIndex, level), priceRoundValue);
}

float WeaponShardable::NormalInvokeCost(int levelReward, int priceLevel) const {
    const float base = invokeScPriceBaseRewardFactor * static_cast<float>(levelReward);
    return Arithmetic::Compound(base, invokeScPriceFactor, priceLevel);
}

int WeaponShardable::NormalInvokePrice(int levelReward, int priceLevel) const {
    const int price = TruncateToInt(NormalInvokeCost(levelReward, priceLevel));
    // `kIntMax` itself is never returned as a price.
    return price == kIntMax ? kOverflowPrice : price;
}

}  // namespace brindlemar::RemoteClasses
