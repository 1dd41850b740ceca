/*
 * Derives the price of leaving an age from the reward of a reference level in it, then raises it
 * by timeline and by age.
 */
#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr int kPriceStep = 1000;

}  // namespace

int UpgradeManager::GetEvolvePrice() const {
    const auto& balancing = RemoteClasses::GeneralBalancing::GetConfig();
    const GameManager& game = *GameManager::Instance();
    const int reward = ClampedAt(game.GetWorld().m_Levels, balancing.evolvePriceRefLevel).m_SCReward;
    // Rounds to whole steps: a product of 3250 gives 3000.
    const int base = SaturatingMultiply(RoundToInt(balancing.evolvePriceFactor * reward / kPriceStep), kPriceStep);
    const float timelineShare = std::min(std::max(balancing.evolvePriceTimelineInc * game.GetTimelineIndex(), 0.f),
                                         balancing.evolvePriceTimelineMax);
    const int inTimeline = SaturatingAdd(base, RoundToInt(timelineShare * base));
    // The age increase builds on the timeline's. With a base of 3000, a timeline share of 0.5
    // gives 4500, and an age increase of 0.1 at world index 2 adds 900, for 5400. These later sums
    // aren't rounded to the step again.
    return SaturatingAdd(inTimeline, RoundToInt(balancing.evolvePriceAgeInc * game.GetWorldIndex() * inTimeline));
}

}  // namespace brindlemar
