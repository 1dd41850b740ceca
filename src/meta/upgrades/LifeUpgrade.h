#pragma once

#include <string>

namespace brindlemar {

struct UpgradeOffer;

/// The hero's life in the current world, levelled with soft currency.
namespace LifeUpgrade {

int Level();
bool IsLevelMax();
float Life(int level);
/// Of the next level.
int Price();

std::string FormatedLife();
UpgradeOffer Offer();

/// Does nothing when the player cannot pay.
void Buy();

}  // namespace LifeUpgrade

}  // namespace brindlemar
