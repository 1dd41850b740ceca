#pragma once

namespace brindlemar {

class MenuHand;

/// What a sensible player does in the menu between two runs. Each does nothing while its tab is locked.

/// Takes what the quests have earned and what the shop gives away.
void ClaimGifts(MenuHand& hand);
/// Leaves the age as soon as that is free or can be paid for.
void Evolve(MenuHand& hand);
/// Spends the coins on weapons and life, unless it is time to save up for the next age. `income` is what a run
/// has been paying lately, as far as it is worth saving for; with none, only what can be bought now is bought.
void BuyUpgrades(MenuHand& hand, int income);
/// Buys whichever upgrade costs least, again and again while the coins last, with no thought of the next age.
void BuyCheapestUpgrades(MenuHand& hand);
void EquipBestWeapons(MenuHand& hand);
/// Puts each collectible weapon that it has on an empty slot, as the tutorial showed, or in place of one of a lower
/// tier, or of the same tier and a lower level.
void EquipNewWeapons(MenuHand& hand);
/// Taps the hero's upgrade button while it takes tokens and cards.
void LevelHero(MenuHand& hand);
/// Levels the selected hero and buys the skills that are open to it.
void TrainHero(MenuHand& hand);
/// Spends the gems on slots and chests, levels the cards up and equips the best.
void CollectPermaCards(MenuHand& hand);

}  // namespace brindlemar
