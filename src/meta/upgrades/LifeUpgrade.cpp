/*
 * Computes, shows and sells the levels of the hero's life. The level is saved in the current
 * world, and that world's index also picks the balancing, so an evolve changes both. A purchase
 * pays first, then saves the level, raises the event and refreshes the tab.
 */
#include "meta/upgrades/LifeUpgrade.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/stats/StatTexts.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/upgrades/UpgradePurchase.h"
#include "run/GameManager.h"
#include "ui/upgrades/UpgradeButton.h"

namespace brindlemar::LifeUpgrade {

using RemoteClasses::LifeBalancing;

namespace {

/// A save made with other balancing may hold a level past it.
int LastLevel() {
    return std::max(LifeBalancing::GetConfig().stepCount - 1, 0);
}

}  // namespace

int Level() {
    // A saved level of 12 reads as 9 when the balancing has 10 steps.
    return std::min(GameManager::Instance()->GetWorld().GetLifeLevel(), LastLevel());
}

bool IsLevelMax() {
    return Level() >= LastLevel();
}

float Life(int level) {
    return LifeBalancing::GetConfig().Life(GameManager::Instance()->GetWorldIndex(), level);
}

int Price() {
    return LifeBalancing::GetConfig().UpgradePrice(GameManager::Instance()->GetWorldIndex(), Level());
}

std::string FormatedLife() {
    // The life a run starts with, blessings included, so that the page and the life bar agree.
    const float blessing = TimedBonusManager::Instance()->GetBenedictionFactor("TotalLife");
    const int life = RoundToInt(Life(Level()) * blessing);
    std::string text = CurrencyStr::Format(life);
    if (IsLevelMax()) return text;
    // Both totals are rounded before they are subtracted, so that the gain matches the next life
    // shown. Lives of 10.4 and 11.6 show as 10 and +2; rounding the difference of 1.2 would give
    // +1.
    return WithUpgradePreview(text, "+" + CurrencyStr::Format(RoundToInt(Life(Level() + 1) * blessing) - life));
}

UpgradeOffer Offer() {
    return IsLevelMax() ? MaxedOffer() : PricedOffer("l_upgrade", Price());
}

void Buy() {
    if (!PayForUpgrade(Price(), TrackingCurrencyPlacement::Life_Upgrade)) return;
    const int level = Level() + 1;
    GameManager::Instance()->GetWorld().SetLifeLevel(level);
    UpgradeManager::Instance()->onCharacterUpgrade.Raise(CharacterStatType::LIFE, level);
    UpgradeManager::Instance()->RefreshUIUpgrades();
}

}  // namespace brindlemar::LifeUpgrade
