#include "foundation/remote/PriceFigures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "foundation/remote/AllRecords.h"
#include "foundation/remote/CoinPrizeShares.h"

namespace brindlemar::RemoteClasses {
namespace {

/// A world's fixed weapons, or its tiers of variants.
constexpr int kWeaponSlots = 3;

/// A price that is paid at all is paid in whole coins, gems or tokens: none gives for nothing, and one below none pays.
Problem Unpriced(float cost, int price, const std::string& what) {
    if (Problem problem = Unusable(cost, what)) return problem;
    if (price >= 1) return std::nullopt;
    return fmt::format("{} {}", what, price < 0 ? "negative" : "none");
}

/// Level by level, until one is priced past what a wallet holds, for `what` followed by the level.
template <class Cost, class Price>
Problem LevelPricesProblem(int levels, std::string_view what, const Cost& cost, const Price& price) {
    for (int level = 0; level < std::min(levels, kPricedLevels); ++level) {
        const float exact = cost(level);
        const int whole = price(level);
        if (!std::isfinite(exact) || whole < 1) return Unpriced(exact, whole, fmt::format("{} {}", what, level + 1));
        if (!(exact < kPastAWallet)) break;
    }
    return std::nullopt;
}

Problem SlotPricesProblem(const WeaponBalancing& weapons, int world, int slot, int levels) {
    const WeaponSlotBalance balance{world, slot, &weapons};
    const std::string name = fmt::format("weapon {} of age {}", slot + 1, world + 1);
    if (slot > 0) {
        if (Problem problem = Unpriced(balance.UnlockCost(), balance.UnlockPrice(), "the unlock price of " + name))
            return problem;
    }
    return LevelPricesProblem(
        levels, fmt::format("the upgrade price of {} at level", name),
        [&](int level) { return balance.UpgradeCost(level); }, [&](int level) { return balance.UpgradePrice(level); });
}

/// The coin prizes pay their share of it, rounded down: the smallest on a day's first spin, and the largest on its last
/// spin, with the increases of the spins before it.
Problem CoinPrizeProblem(float share, float largest, float cost, int price, const std::string& where) {
    const std::string prize = "the wheel's coin prize in " + where;
    if (!(largest * cost < kPastAWallet)) return prize + " past what a wallet holds";
    if (!(share > 0)) return std::nullopt;
    if (Problem problem = Unusable(share * cost, prize)) return problem;
    return Ungiven(std::trunc(share * static_cast<float>(price)), prize);
}

}  // namespace

Problem Unusable(float figure, std::string_view what) {
    if (std::isfinite(figure)) return std::nullopt;
    return fmt::format("{} {}", what, std::isnan(figure) ? "not a number" : "infinite");
}

Problem Ungiven(float amount, std::string_view what) {
    if (Problem problem = Unusable(amount, what)) return problem;
    if (RoundToInt(amount) >= 1) return std::nullopt;
    return fmt::format("{} none", what);
}

Problem WeaponPricesProblem(const WeaponBalancing& weapons, const WeaponVariant& variant) {
    // With its premium payments on, the last tier of variants is paid in gems at fixed prices.
    const int slots = variant.enableSystem && variant.premiumWithHC ? kWeaponSlots - 1 : kWeaponSlots;
    const int levels = variant.enableSystem ? kPricedLevels : weapons.stepCount - 1;
    const bool hasWheel = WheelOfFortune::GetConfig().enableSystem;
    for (int w = 0; w < Count(weapons.damageBase); ++w) {
        for (int slot = 0; slot < slots; ++slot) {
            if (Problem problem = SlotPricesProblem(weapons, w, slot, levels)) return problem;
        }
        if (!hasWheel) continue;
        // The defaults keep the reference well within a wallet, and with it prizes of a share of all that one holds.
        const WeaponSlotBalance second{w, 1, &weapons};
        const std::string where = fmt::format("age {}", w + 1);
        if (!(second.UnlockCost() < kPastAWallet))
            return fmt::format("the wheel's coin prizes in {} follow a price past what a wallet holds", where);
        const CoinPrizeShares& shares = CoinPrizeShares::Current();
        if (Problem problem = CoinPrizeProblem(shares.fixedWeapons, shares.largestFixedWeapons, second.UnlockCost(),
                                               second.UnlockPrice(), where))
            return problem;
    }
    return std::nullopt;
}

Problem LifePricesProblem(const LifeBalancing& life) {
    for (int w = 0; w < Count(life.priceBase); ++w) {
        const auto cost = [&](int level) { return life.UpgradeCost(w, level); };
        const auto price = [&](int level) { return life.UpgradePrice(w, level); };
        const std::string what = fmt::format("the price of the hero's life in age {} at level", w + 1);
        if (Problem problem = LevelPricesProblem(life.stepCount - 1, what, cost, price)) return problem;
    }
    return std::nullopt;
}

Problem SummonPricesProblem(const WeaponShardable& shardable, const GeneralBalancing& general) {
    const bool hasWheel = WheelOfFortune::GetConfig().enableSystem;
    const CoinPrizeShares& shares = CoinPrizeShares::Current();
    for (int w = 0; w < Count(general.scRewardBases); ++w) {
        const int reward = general.scRewardBases[w];
        const auto cost = [&](int level) { return shardable.NormalInvokeCost(reward, level); };
        const auto price = [&](int level) { return shardable.NormalInvokePrice(reward, level); };
        const std::string what = fmt::format("the normal summon's price in age {} at level", w + 1);
        if (Problem problem = LevelPricesProblem(kPricedLevels, what, cost, price)) return problem;
        // The prizes follow the price that the next summon would cost.
        // The largest prize is checked at the first price only: the defaults' own prices grow, after a hundred
        // summons or so, to where it reaches a wallet's limit.
        for (int level = 0; hasWheel && level < kPricedLevels && cost(level) < kPastAWallet; ++level) {
            const std::string where = fmt::format("age {} at summon level {}", w + 1, level + 1);
            const float largest = level == 0 ? shares.largestShardable : 0;
            if (Problem problem = CoinPrizeProblem(shares.shardable, largest, cost(level), price(level), where))
                return problem;
        }
    }
    return std::nullopt;
}

Problem EvolvePricesProblem(const GeneralBalancing& general, int worldIndex, int levelReward, std::string_view visit) {
    const std::vector<int>& worldCounts = TimelineBalancing::GetConfig().worldCounts;
    for (int t = 0; t < Count(worldCounts); ++t) {
        if (worldIndex >= worldCounts[t]) continue;
        const int price = general.EvolvePrice(levelReward, t, worldIndex);
        const std::string what =
            fmt::format("the price of evolving from age {} of timeline {}{}", worldIndex + 1, t + 1, visit);
        if (Problem problem = Unpriced(0, price, what)) return problem;
    }
    return std::nullopt;
}

Problem EvolveTokensProblem(const EvolveCurrency& tokens, const GeneralBalancing& general, int worldIndex,
                            int levelCount, int levelReward, std::string_view visit) {
    const std::vector<int>& worldCounts = TimelineBalancing::GetConfig().worldCounts;
    const float ageFactor = ClampedAt(tokens.ageFactors, worldIndex);
    for (int t = 0; t < Count(worldCounts); ++t) {
        if (worldIndex >= worldCounts[t]) continue;
        const float price = static_cast<float>(general.EvolvePrice(levelReward, t, worldIndex));
        for (int level = 0; level < levelCount; ++level) {
            // As a win pays them: a loss pays its share of the waves cleared.
            const float amount = ageFactor * price * ClampedAt(tokens.rewardFactors, level);
            const std::string what = fmt::format("the evolve tokens of a win of level {} of age {} in timeline {}{}",
                                                 level + 1, worldIndex + 1, t + 1, visit);
            if (Problem problem = Unusable(amount, what)) return problem;
            if (!(amount < kPastAWallet)) return what + " past what a wallet holds";
            if (!(std::floor(amount) >= 1)) return what + " none";
        }
    }
    return std::nullopt;
}

}  // namespace brindlemar::RemoteClasses
