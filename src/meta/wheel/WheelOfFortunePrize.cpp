/*
 * Works out what a slice pays and hands it over. An amount is a base plus an increment for each
 * spin made before it that day, with the count taken from the save; the SC variant replaces both
 * numbers with shares of a weapon's price. AddToInventory calls the virtual GetAmount, so it pays
 * by the rule of the prize's own type.
 */
#include "meta/wheel/WheelOfFortunePrize.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/remote/CoinPrizeShares.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/rewards/Gifts.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"

namespace brindlemar {
namespace {

// Last takes one off because the spin being paid is already counted, so it needs a count of at
// least 1. With base 100 and increment 50, a count of 3 gives 200 for Last and 250 for Next.
int GrownAmount(int base, int increment, WheelSpin spin) {
    const int spinsUsed = SaveManager::Instance()->GetDailyWheelOfFortuneUsageCount();
    const int spinsBefore = spin == WheelSpin::Last ? spinsUsed - 1 : spinsUsed;
    return SaturatingAdd(base, SaturatingMultiply(increment, spinsBefore));
}

// Base and increment each lose their fraction separately: at a price of 1010, shares of 0.25 and
// 0.125 give 252 and 126, so after two spins the amount is 504, not 505.
int ShareOfWeaponPrice(float controlShare, float shardableShare) {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    if (upgrades.GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE) {
        return TruncateToInt(shardableShare * static_cast<float>(upgrades.GetWeaponShardableNormalInvokePrice()));
    }
    return TruncateToInt(controlShare * static_cast<float>(upgrades.GetWeaponUnlockPrice(1)));
}

}  // namespace

void WheelOfFortunePrize::Describe(Fields& fields) {
    fields.Required("currencyType", CurrencyType);
    fields("baseAmount", BaseAmount);
    fields("increment", Increment);
    fields.Required("sprite", Sprite);
    fields.Required("weight", Weight);
}

int WheelOfFortunePrize::GetAmount(WheelSpin spin) const {
    return GrownAmount(BaseAmount, Increment, spin);
}

void WheelOfFortunePrize::AddToInventory() const {
    const int amount = GetAmount(WheelSpin::Last);
    // Cards return early, so this method announces no earning for them.
    if (CurrencyType == GameCurrencyType::HeroCard) {
        GiveCardsToRandomHero(amount);
        return;
    }
    if (CurrencyType == GameCurrencyType::InLevel) {
        SaveManager& save = *SaveManager::Instance();
        save.SetStartILC(SaturatingAdd(save.GetStartILC(), amount));
    } else {
        CurrencyManager::Instance()->EarnCurrency(CurrencyType, amount, TrackingCurrencyPlacement::WheelOfFortune);
    }
    AnnounceEarning(CurrencyType, amount);
}

void WheelOfFortunePrizeSC::Describe(Fields& fields) {
    WheelOfFortunePrize::Describe(fields);
    // These are plain factors in spite of their names: 0.25 is a quarter of the price.
    fields("controlBasePercent", m_ControlBasePercent);
    fields("controlIncPercent", m_ControlIncPercent);
    fields("weaponShardableBasePercent", m_WeaponShardableBasePercent);
    fields("weaponShardableIncPercent", m_WeaponShardableIncPercent);
    // The fifth and last spin of a day has four before it, hence the minus one.
    RemoteClasses::CoinPrizeShares::Current().Add(m_ControlBasePercent, m_WeaponShardableBasePercent,
                                                  m_ControlIncPercent, m_WeaponShardableIncPercent,
                                                  WheelOfFortuneManager::kSpinsPerDay - 1);
}

int WheelOfFortunePrizeSC::GetAmount(WheelSpin spin) const {
    return GrownAmount(ShareOfWeaponPrice(m_ControlBasePercent, m_WeaponShardableBasePercent),
                       ShareOfWeaponPrice(m_ControlIncPercent, m_WeaponShardableIncPercent), spin);
}

}  // namespace brindlemar
