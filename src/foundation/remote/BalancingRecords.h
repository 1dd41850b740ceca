#pragma once

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "foundation/remote/RemoteRecord.h"
#include "foundation/stats/GameSystem.h"

namespace brindlemar::RemoteClasses {

/// Beyond the walk that a wave's duration counts on, an enemy comes long after its wave, or, far enough out, never
/// moves at all: a step is lost on so large a place.
constexpr RemoteLimits kLaneJitter{.min = -GameSystem::kSpawnDistance, .max = GameSystem::kSpawnDistance};
/// Tankiness and power share a wave out over its enemies in these proportions.
constexpr RemoteLimits kEnemyWeights{.above = 0};

/// Rewards, enemy strength and evolve prices. Tables of six have an entry for each world.
struct GeneralBalancing : RemoteRecord<GeneralBalancing> {
    std::string profileName = Value("profileName", std::string("Normal"));

    std::vector<int> ilcRewardBases = AgeTable<int>("ilcRewardBases", {30, 30, 30, 30, 30, 30}, kNotNegative);
    std::vector<int> ilcRewardOffsets = AgeTable<int>("ilcRewardOffsets", {10, 10, 10, 10, 10, 10}, kNotNegative);
    std::vector<float> ilcRewardIncs =
        AgeTable<float>("ilcRewardIncs", {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}, kNotNegative);
    std::vector<int> scRewardBases = AgeTable<int>("scRewardBases", {170, 255, 383, 574, 861, 1290}, kNotNegative);
    std::vector<float> scRewardIncs =
        AgeTable<float>("scRewardIncs", {1.161f, 1.161f, 1.161f, 1.161f, 1.161f, 1.161f}, kNotNegative);

    std::vector<float> refTankinessValues =
        AgeTable<float>("refTankinessValues", {1, 1.5f, 2.25f, 3.375f, 5.06f, 7.59f}, kNotNegative);
    std::vector<float> powerMults = AgeTable<float>("powerMults", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, kNotNegative);
    std::vector<float> requiredPowerIncs =
        AgeTable<float>("requiredPowerIncs", {1.35f, 1.36f, 1.37f, 1.38f, 1.39f, 1.4f}, kNotNegative);
    std::vector<float> mainFactors = Table<float>(
        "mainFactors", {1, 1.5f, 1.5f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.2f, 1.2f, 1.2f, 1.1f, 1.1f},
        kNotNegative);
    std::vector<float> counterFactors = Value("counterFactors", std::vector{0.6f, 0.8f}, kNotNegative);

    std::vector<int> scEvolvePrices = AgeTable<int>("scEvolvePrices", {2000, 3200, 7000, 16000, 37000, 85000});
    int evolvePriceRefLevel = Value("evolvePriceRefLevel", 12, {.min = 0, .max = 14});
    float evolvePriceFactor = Value("evolvePriceFactor", 2.f, kNotNegative);
    float evolvePriceAgeInc = Value("evolvePriceAgeInc", 0.02f, kNotNegative);
    float evolvePriceTimelineInc = Value("evolvePriceTimelineInc", 0.05f);
    float evolvePriceTimelineMax = Value("evolvePriceTimelineMax", 1.f, kNotNegative);

    /// To evolve from that age of that timeline, whose reference level pays `levelReward`.
    int EvolvePrice(int levelReward, int timelineIndex, int worldIndex) const;

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

/// How enemies move, share out the strength of a wave and spread along the lane.
struct EnemyBalancing : RemoteRecord<EnemyBalancing> {
    std::vector<float> enemySpeeds = Table<float>("enemySpeeds", {0.8f, 0.8f, 1, 0.8f}, kDivisor);
    std::vector<float> enemyLifeWeights = Table<float>("enemyLifeWeights", {3, 6, 12}, kEnemyWeights);
    std::vector<float> enemyDamageWeights = Table<float>("enemyDamageWeights", {3, 6, 12}, kEnemyWeights);

    std::vector<float> enemyGenCurveTimes = Table<float>("enemyGenCurveTimes", {0, 1}, kAnyLength);
    std::vector<float> enemyGenCurveValues = Table<float>("enemyGenCurveValues", {0, 1}, kAnyLength);
    std::vector<float> enemyGenCurveInTangents = Table<float>("enemyGenCurveInTangents", {2, 0}, kAnyLength);
    std::vector<float> enemyGenCurveOutTangents = Table<float>("enemyGenCurveOutTangents", {2, 0}, kAnyLength);
    std::vector<float> enemyGenCurveInWeights = Table<float>("enemyGenCurveInWeights", {0, 0}, kAnyLength);
    std::vector<float> enemyGenCurveOutWeights = Table<float>("enemyGenCurveOutWeights", {0, 0}, kAnyLength);
    float enemyGenMinXNoise = Value("enemyGenMinXNoise", 0.f, kLaneJitter);
    float enemyGenMaxXNoise = Value("enemyGenMaxXNoise", 1.f, kLaneJitter);

    bool enableIntraLevelCurve = Value("enableIntraLevelCurve", true);
    std::vector<float> intraLevelCurveTimes = Table<float>("intraLevelCurveTimes", {0, 1}, kAnyLength);
    std::vector<float> intraLevelCurveValues = Table<float>("intraLevelCurveValues", {0, 1}, kAnyLength);
    std::vector<float> intraLevelCurveInTangents =
        Table<float>("intraLevelCurveInTangents", {0.75f, 1.25f}, kAnyLength);
    std::vector<float> intraLevelCurveOutTangents =
        Table<float>("intraLevelCurveOutTangents", {0.75f, 1.25f}, kAnyLength);
    std::vector<float> intraLevelCurveInWeights = Table<float>("intraLevelCurveInWeights", {0, 0}, kAnyLength);
    std::vector<float> intraLevelCurveOutWeights = Table<float>("intraLevelCurveOutWeights", {0, 0}, kAnyLength);

    void CheckRules(RemoteFields& fields) const {
        fields.CheckOrder("enemyGenMinXNoise", enemyGenMinXNoise, "enemyGenMaxXNoise", enemyGenMaxXNoise);
        // A curve finds its keys by time.
        fields.Check(std::ranges::is_sorted(enemyGenCurveTimes), "enemyGenCurveTimes must not fall");
        // Two keys of the level's curve at one time would put the strength of its end into the first wave.
        fields.Check(
            std::ranges::adjacent_find(intraLevelCurveTimes, std::greater_equal()) == intraLevelCurveTimes.end(),
            "intraLevelCurveTimes must rise from each key to the next");
        // A curve takes a key from each of its tables.
        CheckKeys(fields, "enemyGenCurve",
                  {&enemyGenCurveTimes, &enemyGenCurveValues, &enemyGenCurveInTangents, &enemyGenCurveOutTangents});
        CheckKeys(
            fields, "intraLevelCurve",
            {&intraLevelCurveTimes, &intraLevelCurveValues, &intraLevelCurveInTangents, &intraLevelCurveOutTangents});
    }

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;

private:
    static void CheckKeys(RemoteFields& fields, std::string_view curve,
                          std::initializer_list<const std::vector<float>*> tables) {
        const std::size_t keys = tables.begin()[0]->size();
        fields.Check(
            std::ranges::all_of(tables, [keys](const auto* table) { return table->size() == keys; }),
            fmt::format("{0}Times, {0}Values, {0}InTangents and {0}OutTangents must be as long as each other", curve));
    }
};

/// How many worlds each timeline has.
struct TimelineBalancing : RemoteRecord<TimelineBalancing> {
    std::vector<int> worldCounts = Table<int>("worldCounts", {3, 4, 5, 6}, {.min = 1, .entries = 1});
};

/// The hero's life upgrades and their prices.
struct LifeBalancing : RemoteRecord<LifeBalancing> {
    int stepCount = Value("stepCount", 20, {.min = 0});
    float priceMultiplier = Value("priceMultiplier", 1.21f, kNotNegative);
    std::vector<int> priceBase = AgeTable<int>("priceBase", {80, 120, 180, 270, 405, 610}, kNotNegative);
    float priceRoundValue = Value("priceRoundValue", 10.f, kPriceStep);
    float valueMultiplier = Value("valueMultiplier", 1.613f, kNotNegative);
    std::vector<float> valueBase = AgeTable<float>("valueBase", {20, 30, 45, 68, 100, 150}, kNotNegative);
    float lifeRoundValue = Value("lifeRoundValue", 10.f, kDivisor);

    /// The hero's life in that world at that upgrade level, rounded down to a multiple of `lifeRoundValue`.
    float Life(int worldIndex, int level) const;
    /// From that level to the next, before and after it is rounded to `priceRoundValue`.
    float UpgradeCost(int worldIndex, int level) const;
    int UpgradePrice(int worldIndex, int level) const;

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

/// The tokens that cards are bought with during a run, and the prices of cards.
struct CardCurrency : RemoteRecord<CardCurrency> {
    bool enableSystem = Value("enableSystem", true);
    int countBase = Value("countBase", 20, kNotNegative);
    float countWaveFactor = Value("countWaveFactor", 1.01f, kNotNegative);
    bool isMetaCurrency = Value("isMetaCurrency", true);
    float countMetaFactor = Value("countMetaFactor", 1.1f, kNotNegative);
    float freeCardProba = Value("freeCardProba", 0.2f, kProbability);
    float minLowCardPriceFactor = Value("minLowCardPriceFactor", 0.4f, kNotNegative);
    float maxLowCardPriceFactor = Value("maxLowCardPriceFactor", 0.6f, kNotNegative);
    float minMidCardPriceFactor = Value("minMidCardPriceFactor", 0.9f, kNotNegative);
    float maxMidCardPriceFactor = Value("maxMidCardPriceFactor", 1.f, kNotNegative);
    float minHighCardPriceFactor = Value("minHighCardPriceFactor", 3.f, kNotNegative);
    float maxHighCardPriceFactor = Value("maxHighCardPriceFactor", 5.f, kNotNegative);

    void CheckRules(RemoteFields& fields) const {
        fields.CheckOrder("minLowCardPriceFactor", minLowCardPriceFactor, "maxLowCardPriceFactor",
                          maxLowCardPriceFactor);
        fields.CheckOrder("minMidCardPriceFactor", minMidCardPriceFactor, "maxMidCardPriceFactor",
                          maxMidCardPriceFactor);
        fields.CheckOrder("minHighCardPriceFactor", minHighCardPriceFactor, "maxHighCardPriceFactor",
                          maxHighCardPriceFactor);
    }
};

/// Tokens, earned by level, that pay for evolving in place of soft currency.
struct EvolveCurrency : RemoteRecord<EvolveCurrency> {
    bool enableSystem = Value("enableSystem", false);
    std::vector<float> rewardFactors = Table<float>("rewardFactors",
                                                    {0.0085f, 0.0165f, 0.025f, 0.0335f, 0.0415f, 0.05f, 0.0585f, 0.07f,
                                                     0.075f, 0.0835f, 0.0915f, 0.1f, 0.1085f, 0.1185f, 0.125f},
                                                    kAnyLengthNotNegative);
    std::vector<float> ageFactors =
        Table<float>("ageFactors", {1, 0.96f, 0.92f, 0.88f, 0.84f, 0.8f}, kAnyLengthNotNegative);

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

}  // namespace brindlemar::RemoteClasses
