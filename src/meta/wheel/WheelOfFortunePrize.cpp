#include "meta/wheel/WheelOfFortunePrize.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/rewards/Gifts.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {
namespace {

int ShareOfWeaponPrice(float controlShare, float shardableShare) {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    if (upgrades.GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE) {
        return TruncateToInt(shardableShare * static_cast<float>(upgrades.GetWeaponShardableNormalInvokePrice()));
    }
    return TruncateToInt(controlShare * static_cast<float>(upgrades.GetWeaponUnlockPrice(1)));
}

}  // namespace

void WheelOfFortunePrize::Describe(Fields& fields) {
    fields.Required("currencyType", m_CurrencyType);
    fields("baseAmount", m_BaseAmount);
    fields("increment", m_Increment);
    fields.Required("sprite", m_Sprite);
    fields.Required("weight", m_Weight);
}

int WheelOfFortunePrize::GetAmount(WheelSpin spin) const {
    const int spinsUsed = SaveManager::Instance()->GetDailyWheelOfFortuneUsageCount();
    const int spinsBefore = spin == WheelSpin::Last ? spinsUsed - 1 : spinsUsed;
    return SaturatingAdd(BaseAmount(), SaturatingMultiply(Increment(), spinsBefore));
}

void WheelOfFortunePrize::AddToInventory() const {
    const int amount = GetAmount(WheelSpin::Last);
    if (m_CurrencyType == GameCurrencyType::HeroCard) {
        GiveCardsToRandomHero(amount);
        return;
    }
    if (m_CurrencyType == GameCurrencyType::InLevel) {
        SaveManager& save = *SaveManager::Instance();
        save.SetStartILC(SaturatingAdd(save.GetStartILC(), amount));
    } else {
        CurrencyManager::Instance()->EarnCurrency(m_CurrencyType, amount, TrackingCurrencyPlacement::WheelOfFortune);
    }
    AnnounceEarning(m_CurrencyType, amount);
}

void WheelOfFortunePrizeSC::Describe(Fields& fields) {
    WheelOfFortunePrize::Describe(fields);
    fields("controlBasePercent", m_ControlBasePercent);
    fields("controlIncPercent", m_ControlIncPercent);
    fields("weaponShardableBasePercent", m_WeaponShardableBasePercent);
    fields("weaponShardableIncPercent", m_WeaponShardableIncPercent);
}

int WheelOfFortunePrizeSC::BaseAmount() const {
    return ShareOfWeaponPrice(m_ControlBasePercent, m_WeaponShardableBasePercent);
}

int WheelOfFortunePrizeSC::Increment() const {
    return ShareOfWeaponPrice(m_ControlIncPercent, m_WeaponShardableIncPercent);
}

}  // namespace brindlemar
