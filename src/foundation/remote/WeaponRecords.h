#pragma once

#include "foundation/remote/RemoteRecord.h"

namespace brindlemar::RemoteClasses {

/// -1 for no maximum.
constexpr RemoteLimits kLevelCount{.min = -1, .max = 1000};
/// Each is drawn and shown on its own, and a summon that gives none is paid for nothing.
constexpr RemoteLimits kShardsInASummon{.min = 1, .max = 100};

/// Strength and prices of the three weapons of a world, fixed or variants.
struct WeaponBalancing : RemoteRecord<WeaponBalancing> {
    int stepCount = Value("stepCount", 15, {.min = 0});
    float scByPowerUnit = Value("scByPowerUnit", 7.f);
    std::vector<float> scByPowerUnits = Table<float>("scByPowerUnits", {7, 7, 7, 7, 7, 7}, kAnyLengthNotNegative);
    float priceMultiplier = Value("priceMultiplier", 100.f, kNotNegative);

    std::vector<float> damageBase = AgeTable<float>("damageBase", {1, 1.5f, 2.3f, 3.4f, 5.1f, 7.6f}, kNotNegative);
    std::vector<float> cooldowns = Table<float>("cooldowns", {1, 1.1f, 1.2f}, kDivisor);
    std::vector<float> damageMetaFactor = Table<float>("damageMetaFactor", {3, 5}, kNotNegative);
    float damageIntraFactor = Value("damageIntraFactor", 1.1218f, kNotNegative);
    float cooldownIntraFactor = Value("cooldownIntraFactor", 0.975f, kDivisor);

    std::vector<float> unlockPriceDiscounts = Table<float>("unlockPriceDiscounts", {0.5f, 0.5f}, kNotNegative);
    float unlockPriceRoundValue = Value("unlockPriceRoundValue", 10.f, kPriceStep);
    std::vector<float> upgradePriceDiscounts = Table<float>("upgradePriceDiscounts", {1, 1, 1}, kNotNegative);
    float upgradePriceRoundValue = Value("upgradePriceRoundValue", 5.f, kPriceStep);

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

/// The weapon mode in which weapons are summoned and levelled with shards.
struct WeaponShardable : RemoteRecord<WeaponShardable> {
    bool enableSystem = Value("enableSystem", false);

    std::vector<float> damageBase = AgeTable<float>("damageBase", {1, 1.5f, 2.3f, 3.4f, 5.1f, 7.6f}, kNotNegative);
    std::vector<float> cooldownBase = AgeTable<float>("cooldownBase", {1, 1, 1, 1, 1, 1}, kDivisor);
    float damageFactorTierOne = Value("damageFactorTierOne", 1.f, kNotNegative);
    float damageFactorTierTwo = Value("damageFactorTierTwo", 3.5f, kNotNegative);
    float damageFactorTierThree = Value("damageFactorTierThree", 7.f, kNotNegative);
    float damageUpgradeFactorTierOne = Value("damageUpgradeFactorTierOne", 1.13f, kNotNegative);
    float damageUpgradeFactorTierTwo = Value("damageUpgradeFactorTierTwo", 1.13f, kNotNegative);
    float damageUpgradeFactorTierThree = Value("damageUpgradeFactorTierThree", 1.19f, kNotNegative);
    float cooldownUpgradeFactor = Value("cooldownUpgradeFactor", 0.975f, kDivisor);
    float enemyPowerFactor = Value("enemyPowerFactor", 1.8f, kNotNegative);

    int maxLevelTierOne = Value("maxLevelTierOne", 10, kLevelCount);
    int maxLevelTierTwo = Value("maxLevelTierTwo", 20, kLevelCount);
    int maxLevelTierThree = Value("maxLevelTierThree", 20, kLevelCount);
    int minTierTwoUnlockLevel = Value("minTierTwoUnlockLevel", 6);
    int maxTierTwoUnlockLevel = Value("maxTierTwoUnlockLevel", 8);

    int invokeShardCount = Value("invokeShardCount", 3, kShardsInASummon);
    float invokeScPriceBaseRewardFactor = Value("invokeScPriceBaseRewardFactor", 0.7f, kNotNegative);
    float invokeScPriceFactor = Value("invokeScPriceFactor", 1.161f, kNotNegative);
    int premiumLevelThreshold = Value("premiumLevelThreshold", 4);
    int premiumInvokePrice = Value("premiumInvokePrice", 300, kPrice);
    float normalTierOneUnlockProba = Value("normalTierOneUnlockProba", 0.8f, kProbability);
    float normalTierOneUpgradeProba = Value("normalTierOneUpgradeProba", 0.6f, kProbability);
    float minUnlockProba = Value("minUnlockProba", 0.f, kProbability);
    float maxUnlockProba = Value("maxUnlockProba", 0.5f, kProbability);
    float unlockProbaInc = Value("unlockProbaInc", 0.1f);

    /// The normal summon's price in an age whose first level pays `levelReward`, at that price level: before it is
    /// truncated, and after.
    float NormalInvokeCost(int levelReward, int priceLevel) const;
    int NormalInvokePrice(int levelReward, int priceLevel) const;

    void CheckRules(RemoteFields& fields) const {
        fields.CheckOrder("minUnlockProba", minUnlockProba, "maxUnlockProba", maxUnlockProba);
        fields.CheckOrder("minTierTwoUnlockLevel", minTierTwoUnlockLevel, "maxTierTwoUnlockLevel",
                          maxTierTwoUnlockLevel);
    }

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

/// The weapon mode in which each of the three slots holds one of several variants.
struct WeaponVariant : RemoteRecord<WeaponVariant> {
    bool enableSystem = Value("enableSystem", false);
    int invokeShardCount = Value("invokeShardCount", 4, kShardsInASummon);
    bool premiumWithHC = Value("premiumWithHC", false);
    int premiumHCUnlockPrice = Value("premiumHCUnlockPrice", 500, kPrice);
    int premiumHCUpgradePrice = Value("premiumHCUpgradePrice", 500, kPrice);
};

}  // namespace brindlemar::RemoteClasses
