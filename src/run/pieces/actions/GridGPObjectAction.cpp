/*
 * Carries out what a hit brings: new bullets go to the weapon, rewards to the wallet.
 */
#include "run/pieces/actions/GridGPObjectAction.h"

#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/math/Numbers.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

// Const, yet it changes the caller's count through the reference. The sum stops at the int limit
// instead of wrapping round.
void GridGPObjectAction::FlowHit::SendBullets(int count) const {
    bulletCount = SaturatingAdd(bulletCount, count);
    weapon.GenerateTreadmillBullets(count);
}

void GridGPObjectAction::FlowHit::Earn(GameCurrencyType type, int amount) const {
    CurrencyManager::Instance()->EarnCurrency(type, amount, RewardFlight::FromWorld(piece.Object().Position()),
                                              TrackingCurrencyPlacement::Block_Earning);
}

}  // namespace brindlemar
