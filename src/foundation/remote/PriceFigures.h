#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brindlemar::RemoteClasses {

struct EvolveCurrency;
struct GeneralBalancing;
struct LifeBalancing;
struct WeaponBalancing;
struct WeaponShardable;
struct WeaponVariant;

/// What makes a figure unusable, if anything, in the words that follow "would make".
using Problem = std::optional<std::string>;

Problem Unusable(float figure, std::string_view what);

/// A figure that the player is given, such as a reward or a prize, rounded to a whole amount: one of none gives
/// nothing.
Problem Ungiven(float amount, std::string_view what);

/// No wallet holds as much as this.
constexpr float kPastAWallet = 2'147'483'648.f;

/// Each price below checks every level that a player can pay for: a price past what a wallet holds is never paid, and
/// a level without a maximum is checked no further than this.
constexpr int kPricedLevels = 1000;

/// The unlocks and upgrades of the fixed weapons, or the payments of the variant slots, which have no last level; and
/// the wheel's coin prizes that follow the second one's unlock price.
Problem WeaponPricesProblem(const WeaponBalancing& weapons, const WeaponVariant& variant);
Problem LifePricesProblem(const LifeBalancing& life);
/// The normal summon at every price level, and the wheel's coin prizes that follow it.
Problem SummonPricesProblem(const WeaponShardable& shardable, const GeneralBalancing& general);
/// To evolve from an age in each timeline that has it, its reference level paying `levelReward`.
Problem EvolvePricesProblem(const GeneralBalancing& general, int worldIndex, int levelReward, std::string_view visit);

/// The evolve tokens of a win of each of an age's `levelCount` levels, in each timeline that has it, a share of the
/// evolve's price there.
Problem EvolveTokensProblem(const EvolveCurrency& tokens, const GeneralBalancing& general, int worldIndex,
                            int levelCount, int levelReward, std::string_view visit);

}  // namespace brindlemar::RemoteClasses
