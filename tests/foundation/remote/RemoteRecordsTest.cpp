/*
 * Checks how the configuration records behave after a boot on a given piece of JSON: which values
 * they take, which fall back to their defaults, and what is reported. Each test writes its JSON to
 * a file through the fixture, boots on it, reads records through GetConfig and collects the
 * complaints. Two helpers compare whole groups of records with a JSON document, either the shipped
 * defaults.json or a copy with its values changed. The complaints are matched by exact number, so
 * a report too many fails a test just as a missing one does.
 */
#include <nlohmann/json.hpp>

#include "foundation/remote/AllRecords.h"
#include "platform/Paths.h"
#include "support/EngineTest.h"

namespace brindlemar::RemoteClasses {
namespace {

/// Holds its fractions as floats, as the records do.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Stringizes the member's own name into the key, so F(stepCount) becomes the pair {"stepCount",
// record.stepCount}. It needs a variable called record in scope, which EXPECT_RECORD supplies.
#define F(field) \
    { #field, record.field }
// The if with an initializer confines record to one statement, so many records can be checked in a
// row under the same variable name; its condition is always true. Whole objects are compared, so a
// field listed here but not in the expected JSON fails, and so does the reverse. A new field
// therefore belongs in both places. A record absent from the expected JSON makes at() throw, which
// fails the test.
#define EXPECT_RECORD(Record, ...)                                    \
    if (const Record& record = Record::GetConfig(); true) {           \
        EXPECT_EQ(Json::object({__VA_ARGS__}), expected.at(#Record)); \
    }

// Looks up only the records named here, so a record in the expected JSON that neither this
// function nor ExpectBalancing names is passed over.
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

// Tables are compared entry by entry and by length: [2] does not equal [2, 2]. Both sides hold
// floats, so fractions can be compared exactly, without a tolerance.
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

// canonical() drops a trailing slash as well as links and dots. Without it, parent_path() of
// "a/content/" would be "a/content" and not "a". It throws when the content folder does not exist.
std::filesystem::path ReadyFiles() {
    return std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "config";
}

// A file that cannot be opened reads as empty input, on which parse() throws, so a missing
// defaults.json fails the test instead of yielding an empty set of expectations.
Json ListedDefaults() {
    return Json::parse(std::ifstream(ReadyFiles() / "defaults.json"));
}

/// Keeps whole numbers whole, fractions below 1 below 1, and the order of the two ends of a range, so that every
/// value stays within its limits.
void ChangeEveryValue(Json& value) {
    // Iterating over an object visits its values and not its keys, so record and field names stay
    // as they are while nested records and tables are changed in place.
    if (value.is_structured()) std::ranges::for_each(value, ChangeEveryValue);
    // The checks need no else: each replacement keeps the kind of value it replaces, so no value
    // is changed by two of them.
    if (value.is_boolean()) value = !value.get<bool>();
    if (value.is_number_integer()) value = value.get<int>() + 1;
    if (value.is_number_float()) {
        const float number = value.get<float>();
        // Going halfway to 1 moves 0 to 0.5 and 0.5 to 0.75, which still fit a probability, while
        // 1 becomes 2. Zero has to move too, or a field that is never read could not be told from
        // one that is.
        value = number >= 0 && number < 1 ? (number + 1) / 2 : number + 1;
    }
    if (value.is_string()) value = "Other";
}

// GoogleTest builds a new fixture for each test, so tests do not share a folder.
class RemoteRecordsTest : public EngineTest {
protected:
    // May be called several times in one test. Each call boots again and writes the same
    // remote.json, and the callers count on nothing from the previous configuration remaining.
    void BootOn(const std::string& json) {
        BootWith<>();
        ZephraTavik::Initialize(
            {.remoteConfigFile = m_Folder.Write("remote.json", json), .records = AllRecords::Names()});
    }

    TemporaryFolder m_Folder;
};

TEST_F(RemoteRecordsTest, EveryFieldIsReadUnderItsNameAndHasItsListedDefaultOnTheNextBoot) {
    // Starting from the listed defaults gives the JSON each listed field under its expected name.
    // A record that reads a field under another name keeps its default there and so differs from
    // the changed value.
    Json changed = ListedDefaults();
    ChangeEveryValue(changed);
    // From none, one more is a last wave before the first.
    changed["BonusBlockConditions"]["maxBonusBlockWaveIndex"] = 9;
    BootOn(changed.dump());
    ExpectFeatures(changed);
    ExpectBalancing(changed);

    // An empty object names no record, so what is compared now is the defaults in the code against
    // defaults.json. Changing a default means changing both. Running second, it also shows that
    // the changed values do not outlive their boot.
    BootOn("{}");
    ExpectFeatures(ListedDefaults());
    ExpectBalancing(ListedDefaults());
}

// Refusal is by field here: stepCount is taken from the same record in which priceBase and
// lifeRoundValue are refused.
TEST_F(RemoteRecordsTest, AShortTableOrAZeroDivisorIsReportedAndKeepsItsDefault) {
    BootOn(R"({"LifeBalancing": {"stepCount": 9, "priceBase": [1, 2], "lifeRoundValue": 0},
               "EnemyBalancing": {"enemySpeeds": [1, 0, 1, 1]}, "TimelineBalancing": {"worldCounts": [2]}})");

    EXPECT_EQ(LifeBalancing::GetConfig().stepCount, 9);
    EXPECT_EQ(LifeBalancing::GetConfig().priceBase, LifeBalancing{}.priceBase);
    EXPECT_EQ(LifeBalancing::GetConfig().lifeRoundValue, 10);
    EXPECT_EQ(EnemyBalancing::GetConfig().enemySpeeds, EnemyBalancing{}.enemySpeeds);
    // One entry is enough for this table, unlike the two given for priceBase, so it is taken and
    // has no place among the complaints below.
    EXPECT_EQ(TimelineBalancing::GetConfig().worldCounts, std::vector{2});
    using testing::HasSubstr;
    // ElementsAre fixes the order and the number of complaints, so reading the records in another
    // order may call for a change here.
    EXPECT_THAT(TakeComplaints(),
                testing::ElementsAre(HasSubstr("LifeBalancing.priceBase"), HasSubstr("LifeBalancing.lifeRoundValue"),
                                     HasSubstr("EnemyBalancing.enemySpeeds")));
}

TEST_F(RemoteRecordsTest, EntriesForAgesThatDoNotExistAreReportedAndNotRead) {
    // Unread, the last entry can be anything at all.
    BootOn(R"({"WeaponBalancing": {"damageBase": [1, 1.5, 2.3, 3.4, 5.1, 7.6, 9, 9, 9]},
               "LifeBalancing": {"valueBase": [20, 30, 45, 68, 100, 150, -1]},
               "GeneralBalancing": {"mainFactors": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})");

    // The first six entries sent are the defaults themselves, so the tables are equal only once
    // the entries past the sixth are gone.
    EXPECT_EQ(WeaponBalancing::GetConfig().damageBase, WeaponBalancing{}.damageBase);
    EXPECT_EQ(LifeBalancing::GetConfig().valueBase, LifeBalancing{}.valueBase);
    // The level factors are a product, whatever their number.
    EXPECT_EQ(GeneralBalancing::GetConfig().mainFactors, std::vector<float>(16, 1));
    // One message is matched in full to pin its wording, the other only in part. Exactly two are
    // allowed, so the 16 entries of mainFactors must pass unreported.
    EXPECT_THAT(TakeComplaints(),
                testing::UnorderedElementsAre(
                    "Remote configuration: WeaponBalancing.damageBase has 9 entries for 6 ages; those past the 6th, "
                    "for ages that do not exist, are not read.",
                    testing::HasSubstr("LifeBalancing.valueBase has 7 entries for 6 ages")));
}

// 2147483647 is the largest 32-bit int, so it can be read as a number and has to be refused by a
// limit on the field. The -1 is within bounds and is kept, which leaves two complaints for three
// values.
TEST_F(RemoteRecordsTest, CountsTooLargeToGoThroughKeepTheirDefaults) {
    BootOn(R"({"WeaponShardable": {"maxLevelTierOne": 2147483647, "maxLevelTierTwo": -1},
               "WeaponVariant": {"invokeShardCount": 2147483647}})");

    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierOne, 10);
    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierTwo, -1);
    EXPECT_EQ(WeaponVariant::GetConfig().invokeShardCount, 4);
    EXPECT_THAT(TakeComplaints(), testing::SizeIs(2));
}

TEST_F(RemoteRecordsTest, EveryReadyFileAndTheBoundsThemselvesAreTakenWithoutAReport) {
    // Whatever lies in the folder is tried, so a file added there must be valid JSON and cause no
    // complaint.
    for (const auto& file : std::filesystem::directory_iterator(ReadyFiles())) {
        BootOn(Json::parse(std::ifstream(file.path())).dump());
        // Nothing in this loop calls GetConfig, so the records are read here first; an empty list
        // of complaints would otherwise prove little.
        AllRecords::ReadAll();
        EXPECT_THAT(TakeComplaints(), testing::IsEmpty()) << file.path().filename();
    }

    BootOn(R"({"EnemyBalancing": {"enemyGenMinXNoise": -7, "enemyGenMaxXNoise": -7, "enemyLifeWeights": [1e-3, 1, 1]},
               "CardCurrency": {"freeCardProba": 1, "minLowCardPriceFactor": 0, "maxLowCardPriceFactor": 0},
               "WeaponShardable": {"premiumInvokePrice": 1, "minUnlockProba": 1, "maxUnlockProba": 1},
               "EndRewardConditions": {"endRewardMultiplier": 1},
               "BonusBlockConditions": {"minBonusBlockWaveIndex": 5, "maxBonusBlockWaveIndex": -1},
               "WeaponVariant": {"invokeShardCount": 1}})");
    AllRecords::ReadAll();
    // The values are checked as well as the silence, since a bound that was quietly replaced by
    // its default would also leave no complaint. Equal ends, here -7 and -7, count as a proper
    // range.
    EXPECT_EQ(EnemyBalancing::GetConfig().enemyGenMaxXNoise, -7);
    EXPECT_EQ(CardCurrency::GetConfig().freeCardProba, 1);
    EXPECT_EQ(WeaponShardable::GetConfig().premiumInvokePrice, 1);
    EXPECT_EQ(EndRewardConditions::GetConfig().endRewardMultiplier, 1);
    // A last wave of -1 means none, so it may stand below a first wave of 5. The next test has 3
    // in its place and is refused.
    EXPECT_EQ(BonusBlockConditions::GetConfig().minBonusBlockWaveIndex, 5);
    EXPECT_EQ(WeaponVariant::GetConfig().invokeShardCount, 1);
}

TEST_F(RemoteRecordsTest, AValueThatWouldStallInvertOrPayIsNamedAndEveryDefaultApplies) {
    // Each case pairs a JSON text with part of the one complaint it must cause. A dot after the
    // record's name marks a rule on a single field, a colon a rule between fields. Several of the
    // latter send one side only and lean on the default of the other: enemyGenMinXNoise of 2 is
    // refused because the default maximum is lower. Changing such a default can make its case
    // valid.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"EnemyBalancing": {"enemyGenMaxXNoise": 1e9}})", "EnemyBalancing.enemyGenMaxXNoise must be at most"},
        {R"({"EnemyBalancing": {"enemyGenMinXNoise": -1e9}})", "EnemyBalancing.enemyGenMinXNoise must be at least"},
        {R"({"EnemyBalancing": {"enemyGenMinXNoise": 2}})", "EnemyBalancing: enemyGenMinXNoise must not exceed"},
        {R"({"EnemyBalancing": {"enemyDamageWeights": [3, 0, 12]}})",
         "EnemyBalancing.enemyDamageWeights must be above"},
        {R"({"EnemyBalancing": {"intraLevelCurveTimes": [1, 0]}})",
         "EnemyBalancing: intraLevelCurveTimes must rise from each key to the next"},
        // Two keys at one time put the strength of the level's end into its first wave.
        {R"({"EnemyBalancing": {"intraLevelCurveTimes": [0, 0]}})",
         "EnemyBalancing: intraLevelCurveTimes must rise from each key to the next"},
        {R"({"EnemyBalancing": {"enemyGenCurveTimes": [1, 0]}})", "EnemyBalancing: enemyGenCurveTimes must not fall"},
        {R"({"EnemyBalancing": {"enemyGenCurveTimes": [0, 0.5, 1], "enemyGenCurveValues": [0]}})",
         "EnemyBalancing: enemyGenCurveTimes, enemyGenCurveValues, enemyGenCurveInTangents and "
         "enemyGenCurveOutTangents must be as long as each other"},
        {R"({"EnemyBalancing": {"intraLevelCurveOutTangents": [1, 1, 1]}})",
         "EnemyBalancing: intraLevelCurveTimes, intraLevelCurveValues"},
        {R"({"WeaponShardable": {"premiumInvokePrice": -300}})", "WeaponShardable.premiumInvokePrice must be at least"},
        {R"({"WeaponShardable": {"invokeScPriceFactor": -1.2}})", "WeaponShardable.invokeScPriceFactor"},
        {R"({"WeaponShardable": {"normalTierOneUnlockProba": 1.5}})", "WeaponShardable.normalTierOneUnlockProba"},
        {R"({"WeaponShardable": {"minUnlockProba": 0.6}})", "WeaponShardable: minUnlockProba must not exceed"},
        {R"({"WeaponShardable": {"premiumInvokePrice": 0}})", "WeaponShardable.premiumInvokePrice must be at least 1"},
        {R"({"WeaponVariant": {"premiumHCUpgradePrice": -1}})", "WeaponVariant.premiumHCUpgradePrice"},
        {R"({"WeaponVariant": {"premiumHCUnlockPrice": 0}})", "WeaponVariant.premiumHCUnlockPrice must be at least 1"},
        {R"({"WeaponBalancing": {"upgradePriceDiscounts": [1, -1, 1]}})", "WeaponBalancing.upgradePriceDiscounts"},
        {R"({"WeaponBalancing": {"damageIntraFactor": -1}})", "WeaponBalancing.damageIntraFactor"},
        {R"({"LifeBalancing": {"priceMultiplier": -1.21}})", "LifeBalancing.priceMultiplier"},
        {R"({"LifeBalancing": {"priceRoundValue": 0.4}})", "LifeBalancing.priceRoundValue must be at least 1"},
        {R"({"WeaponBalancing": {"upgradePriceRoundValue": 0.2}})", "WeaponBalancing.upgradePriceRoundValue"},
        {R"({"CardCurrency": {"freeCardProba": -0.1}})", "CardCurrency.freeCardProba"},
        {R"({"CardCurrency": {"countWaveFactor": -1}})", "CardCurrency.countWaveFactor"},
        {R"({"CardCurrency": {"minHighCardPriceFactor": 6}})", "CardCurrency: minHighCardPriceFactor must not exceed"},
        {R"({"GeneralBalancing": {"ilcRewardOffsets": [10, -10, 10, 10, 10, 10]}})",
         "GeneralBalancing.ilcRewardOffsets"},
        {R"({"GeneralBalancing": {"evolvePriceTimelineMax": -2}})", "GeneralBalancing.evolvePriceTimelineMax"},
        {R"({"EvolveCurrency": {"rewardFactors": [-1]}})", "EvolveCurrency.rewardFactors"},
        {R"({"EndRewardConditions": {"endRewardMultiplier": 0.5}})", "EndRewardConditions.endRewardMultiplier"},
        {R"({"BossFights": {"regenLifeFactor": -0.1}})", "BossFights.regenLifeFactor"},
        {R"({"WeaponShardable": {"minTierTwoUnlockLevel": 9}})",
         "WeaponShardable: minTierTwoUnlockLevel must not exceed maxTierTwoUnlockLevel"},
        {R"({"BonusBlockConditions": {"minBonusBlockWaveIndex": 5, "maxBonusBlockWaveIndex": 3}})",
         "BonusBlockConditions: minBonusBlockWaveIndex must not exceed maxBonusBlockWaveIndex"},
        // A summon that is paid for and gives nothing.
        {R"({"WeaponShardable": {"invokeShardCount": 0}})", "WeaponShardable.invokeShardCount must be at least 1"},
        {R"({"WeaponVariant": {"invokeShardCount": 0}})", "WeaponVariant.invokeShardCount must be at least 1"},
        {R"({"WeaponVariant": {"invokeShardCount": -1}})", "WeaponVariant.invokeShardCount must be at least 1"},
    };
    // All records are compared, not just the one named, so a refused value may not disturb its
    // neighbours. Where two fields clash, as with waves 5 and 3, both must return to their
    // defaults under a single complaint. The comparisons also read the records, so they have to
    // come before the complaints are taken.
    for (const auto& [json, complaint] : cases) {
        BootOn(json);
        ExpectFeatures(ListedDefaults());
        ExpectBalancing(ListedDefaults());
        EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr(complaint))) << json;
    }
}

}  // namespace
}  // namespace brindlemar::RemoteClasses
