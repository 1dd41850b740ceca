#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "meta/evolution/Evolution.h"
#include "meta/evolution/EvolutionTimeline.h"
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
    const int base = SaturatingMultiply(RoundToInt(balancing.evolvePriceFactor * reward / kPriceStep), kPriceStep);
    const float timelineShare = std::min(std::max(balancing.evolvePriceTimelineInc * game.GetTimelineIndex(), 0.f),
                                         balancing.evolvePriceTimelineMax);
    const int inTimeline = SaturatingAdd(base, RoundToInt(timelineShare * base));
    return SaturatingAdd(inTimeline, RoundToInt(balancing.evolvePriceAgeInc * game.GetWorldIndex() * inTimeline));
}

Sprite UpgradeManager::GetTimelineIcon(int timeline) const {
    return m_Evolution->GetTimelineIcon(timeline);
}

Sprite UpgradeManager::GetNextAgeIcon() const {
    const GameManager& game = *GameManager::Instance();
    return game.IsLastAge() ? GetTimelineIcon(game.GetTimelineIndex())
                            : game.GetWorld(game.GetWorldIndex() + 1).m_DisplayIcon;
}

void UpgradeManager::OnUIEvolveButton() {
    m_Evolution->Buy();
}

void UpgradeManager::OnUIEvolvePopupButton() {
    m_EvolutionTimeline->Browse();
}

void UpgradeManager::PlayEvolveAnim() {
    m_EvolutionTimeline->PlayEvolveAnim();
}

}  // namespace brindlemar
