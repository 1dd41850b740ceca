/*
 * Holds the part of the upgrade manager that deals with evolution. The price comes from the
 * balancing record, while buying, browsing, the animation and the timeline icons are passed on to
 * two components.
 */
#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "meta/evolution/Evolution.h"
#include "meta/evolution/EvolutionTimeline.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"

namespace brindlemar {

int UpgradeManager::GetEvolvePrice() const {
    const GameManager& game = *GameManager::Instance();
    const auto& balancing = RemoteClasses::GeneralBalancing::GetConfig();
    // The reference level is clamped to the age's own list, so ages with fewer levels still yield
    // a reward.
    const int reward = ClampedAt(game.GetWorld().m_Levels, balancing.evolvePriceRefLevel).m_SCReward;
    return balancing.EvolvePrice(reward, game.GetTimelineIndex(), game.GetWorldIndex());
}

Sprite UpgradeManager::GetTimelineIcon(int timeline) const {
    return m_Evolution->GetTimelineIcon(timeline);
}

// On the last age the next step is a timeline, so its icon replaces a world's, chosen by the
// current timeline index as in the timeline popup.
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
