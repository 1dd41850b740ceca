#include <nlohmann/json.hpp>

#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/remote/WeaponRecords.h"
#include "platform/Paths.h"
#include "support/EngineTest.h"

namespace brindlemar::RemoteClasses {
namespace {

/// Holds its fractions as floats, as the records do.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

#define F(field) \
    { #field, record.field }
#define EXPECT_RECORD(Record, ...)                                    \
    if (const Record& record = Record::GetConfig(); true) {           \
        EXPECT_EQ(Json::object({__VA_ARGS__}), expected.at(#Record)); \
    }

void ExpectFeatures(const Json& expected) {
    EXPECT_RECORD(CharacterSkills, F(enableSystem));
    EXPECT_RECORD(Onboarding, F(variantIndex));
    EXPECT_RECORD(BenedictionSystem, F(enableSystem), F(loseStreakPopup), F(loseStreakCount));
    EXPECT_RECORD(WheelOfFortune, F(enableSystem));
    EXPECT_RECORD(SpeedSystem, F(enableSystem), F(variantIndex));
    EXPECT_RECORD(ReviveConditions, F(maxReviveCountByRun));
    EXPECT_RECORD(BonusBlockConditions, F(minBonusBlockWaveIndex), F(maxBonusBlockWaveIndex),
                  F(maxBonusBlockCountByRun));
    EXPECT_RECORD(EndRewardConditions, F(endRewardMultiplier));
    EXPECT_RECORD(MainMenuRetake, F(enableSystem));
    EXPECT_RECORD(BossFights, F(enableSystem), F(regenLifeFactor));
    EXPECT_RECORD(NewGridSystem, F(enableSystem), F(useSlotSetup), F(useBlockerSetup), F(shapeSetIndex));
    EXPECT_RECORD(RotationSystem, F(enableSystem));
    EXPECT_RECORD(GridSignsAndFeedbacks, F(enableSystem));
}

void ExpectBalancing(const Json& expected) {
    EXPECT_RECORD(GeneralBalancing, F(profileName), F(ilcRewardBases), F(ilcRewardOffsets), F(ilcRewardIncs),
                  F(scRewardBases), F(scRewardIncs), F(refTankinessValues), F(powerMults), F(requiredPowerIncs),
                  F(mainFactors), F(counterFactors), F(scEvolvePrices), F(evolvePriceRefLevel), F(evolvePriceFactor),
                  F(evolvePriceAgeInc), F(evolvePriceTimelineInc), F(evolvePriceTimelineMax));
    EXPECT_RECORD(WeaponBalancing, F(stepCount), F(scByPowerUnit), F(scByPowerUnits), F(priceMultiplier), F(damageBase),
                  F(cooldowns), F(damageMetaFactor), F(damageIntraFactor), F(cooldownIntraFactor),
                  F(unlockPriceDiscounts), F(unlockPriceRoundValue), F(upgradePriceDiscounts),
                  F(upgradePriceRoundValue));
    EXPECT_RECORD(LifeBalancing, F(stepCount), F(priceMultiplier), F(priceBase), F(priceRoundValue), F(valueMultiplier),
                  F(valueBase), F(lifeRoundValue));
    EXPECT_RECORD(CardCurrency, F(enableSystem), F(countBase), F(countWaveFactor), F(isMetaCurrency),
                  F(countMetaFactor), F(freeCardProba), F(minLowCardPriceFactor), F(maxLowCardPriceFactor),
                  F(minMidCardPriceFactor), F(maxMidCardPriceFactor), F(minHighCardPriceFactor),
                  F(maxHighCardPriceFactor));
    EXPECT_RECORD(TimelineBalancing, F(worldCounts));
    EXPECT_RECORD(EvolveCurrency, F(enableSystem), F(rewardFactors), F(ageFactors));
    EXPECT_RECORD(EnemyBalancing, F(enemySpeeds), F(enemyLifeWeights), F(enemyDamageWeights), F(enemyGenCurveTimes),
                  F(enemyGenCurveValues), F(enemyGenCurveInTangents), F(enemyGenCurveOutTangents),
                  F(enemyGenCurveInWeights), F(enemyGenCurveOutWeights), F(enemyGenMinXNoise), F(enemyGenMaxXNoise),
                  F(enableIntraLevelCurve), F(intraLevelCurveTimes), F(intraLevelCurveValues),
                  F(intraLevelCurveInTangents), F(intraLevelCurveOutTangents), F(intraLevelCurveInWeights),
                  F(intraLevelCurveOutWeights));
    EXPECT_RECORD(WeaponShardable, F(enableSystem), F(damageBase), F(cooldownBase), F(damageFactorTierOne),
                  F(damageFactorTierTwo), F(damageFactorTierThree), F(damageUpgradeFactorTierOne),
                  F(damageUpgradeFactorTierTwo), F(damageUpgradeFactorTierThree), F(cooldownUpgradeFactor),
                  F(enemyPowerFactor), F(maxLevelTierOne), F(maxLevelTierTwo), F(maxLevelTierThree),
                  F(minTierTwoUnlockLevel), F(maxTierTwoUnlockLevel), F(invokeShardCount),
                  F(invokeScPriceBaseRewardFactor), F(invokeScPriceFactor), F(premiumLevelThreshold),
                  F(premiumInvokePrice), F(normalTierOneUnlockProba), F(normalTierOneUpgradeProba), F(minUnlockProba),
                  F(maxUnlockProba), F(unlockProbaInc));
    EXPECT_RECORD(WeaponVariant, F(enableSystem), F(invokeShardCount), F(premiumWithHC), F(premiumHCUnlockPrice),
                  F(premiumHCUpgradePrice));
}

Json ListedDefaults() {
    const std::filesystem::path project = std::filesystem::canonical(Paths::ContentFolder()).parent_path();
    return Json::parse(std::ifstream(project / "config/defaults.json"));
}

void ChangeEveryValue(Json& value) {
    if (value.is_structured()) std::ranges::for_each(value, ChangeEveryValue);
    if (value.is_boolean()) value = !value.get<bool>();
    if (value.is_number()) value = value.get<float>() + 1;
    if (value.is_string()) value = "Other";
}

class RemoteRecordsTest : public EngineTest {
protected:
    void BootOn(const std::string& json) {
        BootWith<>();
        ZephraTavik::Initialize({.remoteConfigFile = m_Folder.Write("remote.json", json)});
    }

    TemporaryFolder m_Folder;
};

TEST_F(RemoteRecordsTest, EveryFieldIsReadUnderItsNameAndHasItsListedDefaultOnTheNextBoot) {
    Json changed = ListedDefaults();
    ChangeEveryValue(changed);
    BootOn(changed.dump());
    ExpectFeatures(changed);
    ExpectBalancing(changed);

    BootOn("{}");
    ExpectFeatures(ListedDefaults());
    ExpectBalancing(ListedDefaults());
}

TEST_F(RemoteRecordsTest, AShortTableOrAZeroDivisorIsReportedAndKeepsItsDefault) {
    BootOn(R"({"LifeBalancing": {"stepCount": 9, "priceBase": [1, 2], "lifeRoundValue": 0},
               "EnemyBalancing": {"enemySpeeds": [1, 0, 1, 1]}, "TimelineBalancing": {"worldCounts": [2]}})");

    EXPECT_EQ(LifeBalancing::GetConfig().stepCount, 9);
    EXPECT_EQ(LifeBalancing::GetConfig().priceBase, LifeBalancing{}.priceBase);
    EXPECT_EQ(LifeBalancing::GetConfig().lifeRoundValue, 10);
    EXPECT_EQ(EnemyBalancing::GetConfig().enemySpeeds, EnemyBalancing{}.enemySpeeds);
    EXPECT_EQ(TimelineBalancing::GetConfig().worldCounts, std::vector{2});
    using testing::HasSubstr;
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre(HasSubstr("LifeBalancing.priceBase"), HasSubstr("LifeBalancing.lifeRoundValue"),
                                     HasSubstr("EnemyBalancing.enemySpeeds")));
}

TEST_F(RemoteRecordsTest, CountsTooLargeToGoThroughKeepTheirDefaults) {
    BootOn(R"({"WeaponShardable": {"maxLevelTierOne": 2147483647, "maxLevelTierTwo": -1},
               "WeaponVariant": {"invokeShardCount": 2147483647}})");

    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierOne, 10);
    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierTwo, -1);
    EXPECT_EQ(WeaponVariant::GetConfig().invokeShardCount, 4);
    EXPECT_THAT(TakeComplaints(), testing::SizeIs(2));
}

}  // namespace
}  // namespace brindlemar::RemoteClasses
