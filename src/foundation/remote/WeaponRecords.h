#pragma once

#include "foundation/remote/RemoteRecord.h"

namespace brindlemar::RemoteClasses {

/// -1 for no maximum.
constexpr RemoteLimits kLevelCount{.min = -1, .max = 1000};
/// Each is drawn and shown on its own.
constexpr RemoteLimits kShardsInASummon{.max = 100};

/// Strength and prices of the three weapons of a world, fixed or variants.
struct WeaponBalancing : RemoteRecord<WeaponBalancing> {
    int stepCount = Value("stepCount", 15, {.min = 0});
    float scByPowerUnit = Value("scByPowerUnit", 7.f);
    std::vector<float> scByPowerUnits = Table<float>("scByPowerUnits", {7, 7, 7, 7, 7, 7}, kAnyLength);
    float priceMultiplier = Value("priceMultiplier", 100.f);

    std::vector<float> damageBase = Table<float>("damageBase", {1, 1.5f, 2.3f, 3.4f, 5.1f, 7.6f});
    std::vector<float> cooldowns = Table<float>("cooldowns", {1, 1.1f, 1.2f}, kDivisor);
    std::vector<float> damageMetaFactor = Table<float>("damageMetaFactor", {3, 5});
    float damageIntraFactor = Value("damageIntraFactor", 1.1218f);
    float cooldownIntraFactor = Value("cooldownIntraFactor", 0.975f, kDivisor);

    std::vector<float> unlockPriceDiscounts = Table<float>("unlockPriceDiscounts", {0.5f, 0.5f});
    float unlockPriceRoundValue = Value("unlockPriceRoundValue", 10.f, kDivisor);
    std::vector<float> upgradePriceDiscounts = Table<float>("upgradePriceDiscounts", {1, 1, 1});
    float upgradePriceRoundValue = Value("upgradePriceRoundValue", 5.f, kDivisor);
};

/// The weapon mode in which weapons are summoned and levelled with shards.
struct WeaponShardable : RemoteRecord<WeaponShardable> {
    bool enableSystem = Value("enableSystem", false);

    std::vector<float> damageBase = Table<float>("damageBase", {1, 1.5f, 2.3f, 3.4f, 5.1f, 7.6f});
    std::vector<float> cooldownBase = Table<float>("cooldownBase", {1, 1, 1, 1, 1, 1}, kDivisor);
    float damageFactorTierOne = Value("damageFactorTierOne", 1.f);
    float damageFactorTierTwo = Value("damageFactorTierTwo", 3.5f);
    float damageFactorTierThree = Value("damageFactorTierThree", 7.f);
    float damageUpgradeFactorTierOne = Value("damageUpgradeFactorTierOne", 1.13f);
    float damageUpgradeFactorTierTwo = Value("damageUpgradeFactorTierTwo", 1.13f);
    float damageUpgradeFactorTierThree = Value("damageUpgradeFactorTierThree", 1.19f);
    float cooldownUpgradeFactor = Value("cooldownUpgradeFactor", 0.975f, kDivisor);
    float enemyPowerFactor = Value("enemyPowerFactor", 1.8f);

    int maxLevelTierOne = Value("maxLevelTierOne", 10, kLevelCount);
    int maxLevelTierTwo = Value("maxLevelTierTwo", 20, kLevelCount);
    int maxLevelTierThree = Value("maxLevelTierThree", 20, kLevelCount);
    int minTierTwoUnlockLevel = Value("minTierTwoUnlockLevel", 6);
    int maxTierTwoUnlockLevel = Value("maxTierTwoUnlockLevel", 8);

    int invokeShardCount = Value("invokeShardCount", 3, kShardsInASummon);
    float invokeScPriceBaseRewardFactor = Value("invokeScPriceBaseRewardFactor", 0.7f);
    float invokeScPriceFactor = Value("invokeScPriceFactor", 1.161f);
    int premiumLevelThreshold = Value("premiumLevelThreshold", 4);
    int premiumInvokePrice = Value("premiumInvokePrice", 300);
    float normalTierOneUnlockProba = Value("normalTierOneUnlockProba", 0.8f);
    float normalTierOneUpgradeProba = Value("normalTierOneUpgradeProba", 0.6f);
    float minUnlockProba = Value("minUnlockProba", 0.f);
    float maxUnlockProba = Value("maxUnlockProba", 0.5f);
    float unlockProbaInc = Value("unlockProbaInc", 0.1f);
};

/// The weapon mode in which each of the three slots holds one of several variants.
struct WeaponVariant : RemoteRecord<WeaponVariant> {
    bool enableSystem = Value("enableSystem", false);
    int invokeShardCount = Value("invokeShardCount", 4, kShardsInASummon);
    bool premiumWithHC = Value("premiumWithHC", false);
    int premiumHCUnlockPrice = Value("premiumHCUnlockPrice", 500);
    int premiumHCUpgradePrice = Value("premiumHCUpgradePrice", 500);
};

}  // namespace brindlemar::RemoteClasses
