/*
 * Settles everything an age leaves behind and then moves on to the next. Blockers, weapons and the
 * reward all depend on the campaign's current world, so they are dealt with before EnterNextAge
 * replaces it. Currencies are reset after that, and the save is forced once all the changes are
 * in.
 */
#include "run/controller/AgeEnding.h"

#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "run/GameManager.h"
#include "run/controller/Campaign.h"

namespace brindlemar {
namespace {

void RelockBlockers(const WorldData& world) {
    const std::string folder = "Worlds/Blockers/" + world.m_BlockerFolder;
    for (const auto* blocker : Content::Current().LoadFolder<GridGPBlockerData>(folder)) {
        SaveManager::Instance()->ClearBlockerSave(blocker->m_Key);
    }
}

/// Fixed weapons start over; collectible ones are kept, and the levels played count towards the age's next visit.
void RetireWeapons(const Campaign& campaign) {
    SaveManager& save = *SaveManager::Instance();
    const WeaponMode mode = ConfiguredWeaponMode();
    if (mode == WeaponMode::CONTROL) {
        // In this mode nothing carries over: the saves of the world's character and of each of its
        // weapons are cleared.
        save.ClearCharacterSave(campaign.World().m_Key);
        for (const WeaponData* weapon : campaign.World().m_Weapons) save.ClearWeaponSave(weapon->m_Key);
        return;
    }
    const int world = campaign.WorldIndex();
    // Adds to the total of earlier visits: a stored 5 and a last level index of 9 make 14. The sum
    // stops at the integer limit instead of wrapping.
    const int levels = SaturatingAdd(save.GetLastEvolveLevel(world), campaign.LastLevelIndex());
    save.SetLastEvolveLevel(world, levels);
    if (mode == WeaponMode::WEAPON_SHARDABLE) save.SetWeaponShardablePriceLevel(world, levels);
}

void PayReward(int reward, TrackingCurrencyPlacement placement) {
    const GameManager& game = *GameManager::Instance();
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Both multipliers are applied before the single rounding: a reward of 50 at 1.2 and 1.5 pays
    // 90. The wallet and the popup use the same amount.
    const int amount = RoundToInt(game.GetStat("HCPrepaMult") * reward * game.GetStat("HCInGameMult"));
    wallet.EarnCurrency(GameCurrencyType::Hard, amount, placement);
    PopupManager::Instance()->RegisterCurrencyEarnPopup(GetTranslation("youEarned"),
                                                        wallet.GetCurrencyIcon(GameCurrencyType::Hard), amount);
}

void ResetCurrencies() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const auto& cardTokens = RemoteClasses::CardCurrency::GetConfig();
    wallet.ResetCurrency(GameCurrencyType::Soft);
    // Card tokens that last for a single run are not handled here, as CardManager clears them
    // whenever a level loads. Hard currency is left out, so the reward just paid survives.
    if (cardTokens.enableSystem && cardTokens.isMetaCurrency) wallet.ResetCurrency(GameCurrencyType::CardChoiceToken);
    if (RemoteClasses::EvolveCurrency::GetConfig().enableSystem) wallet.ResetCurrency(GameCurrencyType::EvolveToken);
}

}  // namespace

void EndAge(Campaign& campaign, int ageHCReward, int timelineHCReward) {
    SaveManager::Instance()->SetAttemptCount(0);
    RelockBlockers(campaign.World());
    RetireWeapons(campaign);
    // Asked before the move, since afterwards the answer would be about the new age.
    if (campaign.IsLastAge()) {
        PayReward(timelineHCReward, TrackingCurrencyPlacement::Timeline_Ended_Reward);
        if (PermaCardManager& cards = *PermaCardManager::Instance(); cards.IsUnlocked()) cards.GiftCards(1);
    } else {
        PayReward(ageHCReward, TrackingCurrencyPlacement::World_Ended_Reward);
    }
    campaign.EnterNextAge();
    ResetCurrencies();
    SaveManager::Instance()->ForceSave();
}

}  // namespace brindlemar
