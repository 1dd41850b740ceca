/*
 * Tests the check that refuses a remote field when the figures made from it would break the game.
 * Each case goes through ReadAll, which boots a fresh engine, stores the save's values if there
 * are any, starts the services on the JSON and reads the records. The check itself shows in two
 * places: the complaints, which name the refused field and the first figure it spoils, and
 * GetConfig, where that field has its default while the others keep what was sent. Fields are
 * judged one after another, so the order of the record decides which one is blamed.
 */
#include <fstream>

#include "foundation/remote/AllRecords.h"
#include "platform/Paths.h"
#include "support/FoundationTest.h"

namespace brindlemar::RemoteClasses {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The records read over the campaign's own worlds, levels, waves and weapons.
class RemoteFiguresTest : public FoundationTest {
protected:
    /// With what a save has written, if it says, and with the wheel's prizes read, as they are in the scene "Game".
    void ReadAll(const std::string& json, const std::map<std::string, int>& saved = {}) {
        // A new boot for each reading, so that a loop over many cases starts from the defaults
        // every time.
        Boot(AllTypes());
        // Inactive is enough: the wheel has to be there for its prizes to be known when the
        // records are checked.
        Spawn("{active: false, children: [{template: managers/wheel}]}");
        // Without saved values no SaveManager is spawned at all, which is the state of a first
        // visit.
        if (!saved.empty()) {
            Spawn("SaveManager: {}");
            for (const auto& [key, value] : saved) m_Platform.GetPreferences().SetInt(key, value);
        }
        // Comes after the preferences are written, because the figures are checked against what
        // the save holds.
        ZephraTavik::Initialize(
            {.remoteConfigFile = m_Folder.Write("remote.json", json), .records = AllRecords::Names()});
        // The names given to the services above have to be registered before the records can be
        // read.
        AllRecords::ReadAll();
    }

    TemporaryFolder m_Folder;
};

// One figure for each of the six ages. The value is text so that it reaches the JSON as written:
// "3e38" gives [3e38, 3e38, 3e38, 3e38, 3e38, 3e38].
std::string Six(const char* value) {
    return fmt::format("[{0}, {0}, {0}, {0}, {0}, {0}]", value);
}

TEST_F(RemoteFiguresTest, AFieldThatWouldMakeAFigureInfiniteOrNotANumberIsNamedAndKeepsItsDefault) {
    // A float ends near 3.4e38. The product of fifteen factors of 400 is about 1.07e39 and passes
    // it, while fourteen of them, about 2.7e36, still fit.
    const std::string fifteen =
        fmt::format("[{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}]", 400);
    // Each entry pairs a configuration with part of the one complaint it must cause. Some
    // overflow: 3e38 * 2 is past the largest float. Others vanish: 1e-30 squared is 1e-60, below
    // the smallest float of about 1.4e-45, and becomes 0. The times to walk follow from a distance
    // of 8: at a speed of 1e-30 that takes 8e30 s, and at 1e-45 the quotient is infinite, which
    // the complaint words as never reaching the hero.
    const std::pair<std::string, const char*> cases[] = {
        // Products past the largest float.
        {R"({"GeneralBalancing": {"mainFactors": )" + fifteen + "}}",
         "GeneralBalancing.mainFactors would make the tankiness of wave"},
        {R"({"GeneralBalancing": {"mainFactors": [3e38, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})",
         "GeneralBalancing.mainFactors would make the tankiness of wave 1 of level 1 of age 1 not a number"},
        {R"({"GeneralBalancing": {"refTankinessValues": )" + Six("3e38") + "}}",
         "GeneralBalancing.refTankinessValues would make the tankiness of wave"},
        {R"({"GeneralBalancing": {"scRewardIncs": )" + Six("1e10") + "}}",
         "GeneralBalancing.scRewardIncs would make the reward of level"},
        {R"({"EnemyBalancing": {"enemyDamageWeights": [3e38, 3e38, 3e38]}})",
         "EnemyBalancing.enemyDamageWeights would make the damage of enemy"},
        {R"({"WeaponShardable": {"enemyPowerFactor": 1e38, "enableSystem": true}})",
         "WeaponShardable.enemyPowerFactor would make the damage of enemy"},
        {R"({"BossFights": {"enableSystem": true, "regenLifeFactor": 3e38}})",
         "BossFights.regenLifeFactor would make the healing of pieces in wave"},
        // Products below the smallest float: a cooldown of none is a damage per second without end.
        {R"({"WeaponBalancing": {"cooldownIntraFactor": 1e-30}})",
         "WeaponBalancing.cooldownIntraFactor would make the damage per second of weapon 1 of age 1 at level 15"},
        // A weapon that hurts nobody, against enemies that hurt nobody, never ends a level.
        {R"({"WeaponShardable": {"enableSystem": true, "damageUpgradeFactorTierOne": 1e-20}})",
         "WeaponShardable.damageUpgradeFactorTierOne would make the damage of"},
        // Nor does a weapon that never fires.
        {R"({"WeaponBalancing": {"cooldowns": [3e38, 3e38, 3e38]}})",
         "WeaponBalancing.cooldowns would make the damage per second of weapon 1 of age 1 at level 1 vanish"},
        {R"({"WeaponShardable": {"enableSystem": true, "cooldownBase": )" + Six("3e38") + "}}",
         "WeaponShardable.cooldownBase would make the damage per second of stone-t1-axe of age 1 at level 1 vanish"},
        {R"({"WeaponBalancing": {"damageIntraFactor": 1e-20}})",
         "WeaponBalancing.damageIntraFactor would make the damage of weapon 1 of age 1 at level 15 vanish"},
        // A speed at which enemies never come.
        {R"({"EnemyBalancing": {"enemySpeeds": [1e-30, 0.8, 1, 0.8]}})",
         "EnemyBalancing.enemySpeeds would make the enemies of wave 1 of level 1 of age 1 take 8e+30 s"},
        {R"({"EnemyBalancing": {"enemySpeeds": [0.8, 0.8, 1e-4, 0.8]}})", "EnemyBalancing.enemySpeeds would make"},
        {R"({"EnemyBalancing": {"enemySpeeds": [1e-45, 0.8, 1, 0.8]}})",
         "EnemyBalancing.enemySpeeds would make the enemies of wave 1 of level 1 of age 1 never reach the hero"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        // Exactly one complaint: a refused field must not drag others with it, nor be reported
        // once per wave.
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint))) << json;
        // These two fields are at their defaults in all the cases, either because they were
        // refused or because they were not sent.
        EXPECT_EQ(GeneralBalancing::GetConfig().mainFactors, GeneralBalancing().mainFactors) << json;
        EXPECT_EQ(EnemyBalancing::GetConfig().enemySpeeds, EnemyBalancing().enemySpeeds) << json;
    }
}

TEST_F(RemoteFiguresTest, OnlyTheFieldThatTipsAFigureOverKeepsItsDefault) {
    // Fourteen factors of 400 make about 2.7e36, which fits a float by itself. The reference, the
    // multiplier and the growth over the levels carry it past the limit, so which field is refused
    // depends on the order in which they are taken.
    ReadAll(R"({"GeneralBalancing": {"profileName": "Hard", "refTankinessValues": [2, 2, 2, 2, 2, 2],
                                      "mainFactors": [1, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400,
                                                      400, 400], "powerMults": [2, 2, 2, 2, 2, 2]}})");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("GeneralBalancing.mainFactors")));
    EXPECT_EQ(GeneralBalancing::GetConfig().profileName, "Hard");
    // Stays, although it takes part in the figure that overflowed: with the default factors it
    // does no harm.
    EXPECT_EQ(GeneralBalancing::GetConfig().refTankinessValues, std::vector<float>(6, 2));
    EXPECT_EQ(GeneralBalancing::GetConfig().powerMults, std::vector<float>(6, 2));
    EXPECT_EQ(GeneralBalancing::GetConfig().mainFactors, GeneralBalancing().mainFactors);

    // Each alone is usable; it is the record read second that names its field.
    ReadAll(R"({"EnemyBalancing": {"enemySpeeds": [0.005, 0.005, 0.005, 0.005]},
                "GeneralBalancing": {"refTankinessValues": [1e33, 1e33, 1e33, 1e33, 1e33, 1e33]}})");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("GeneralBalancing.refTankinessValues would make")));
    // Accepted before the tankiness was looked at. A distance of 8 at 0.005 takes 1600 s, which is
    // slow but within bounds.
    EXPECT_EQ(EnemyBalancing::GetConfig().enemySpeeds, std::vector<float>(4, 0.005f));
}

TEST_F(RemoteFiguresTest, AFieldThatLeavesAWaveUnhurtIsNamedAndKeepsItsDefault) {
    // A hit is lost when it is too small to change the life it is taken from. Floats near 1e9 lie
    // 64 apart, so a hit of less than 32 leaves such a life exactly as it was, however often it
    // lands. The same holds for a damage of 1e-30 on any ordinary life. The complaints differ by
    // who is powerless: both sides, the weapons at any level, the weapons at their last level, or
    // just those that the hero starts with.
    const std::pair<std::string, const char*> cases[] = {
        // The hero's first hits are lost on a life of a billion, and the enemies have no power.
        {R"({"WeaponShardable": {"enableSystem": true, "enemyPowerFactor": 0},
             "GeneralBalancing": {"refTankinessValues": )" +
             Six("1e9") + "}}",
         "GeneralBalancing.refTankinessValues would make the hero and the enemies of wave 1 of level 1 of age 1 "
         "unable to hurt each other"},
        {R"({"WeaponShardable": {"enableSystem": true, "enemyPowerFactor": 0}, "BossFights": {"enableSystem": true},
             "GeneralBalancing": {"refTankinessValues": )" +
             Six("1e9") + "}}",
         "GeneralBalancing.refTankinessValues would make the hero and the enemies of wave 1"},
        // Every hit is lost even at the weapons' last level, whether the enemies can hurt the hero or not.
        {R"({"GeneralBalancing": {"refTankinessValues": )" + Six("1e9") + "}}",
         "GeneralBalancing.refTankinessValues would make the hero's weapons at any level unable to hurt the enemies of "
         "wave 1 of level 1 of age 1"},
        {R"({"WeaponBalancing": {"damageBase": )" + Six("1e-30") + "}}",
         "WeaponBalancing.damageBase would make the hero's weapons at any level unable to hurt the enemies of wave 1 "
         "of level 1 "
         "of age 1"},
        {R"({"WeaponBalancing": {"damageBase": [1, 1.5, 2.3, 3.4, 5.1, 1e-30]}})",
         "WeaponBalancing.damageBase would make the hero's weapons at any level unable to hurt the enemies of wave 1 "
         "of level 1 "
         "of age 6"},
        {R"({"LifeBalancing": {"valueBase": )" + Six("1e9") + R"(}, "WeaponBalancing": {"damageBase": )" +
             Six("1e-30") + "}}",
         "WeaponBalancing.damageBase would make the hero and the enemies of wave 1"},
        {R"({"WeaponShardable": {"enableSystem": true, "enemyPowerFactor": 0, "damageBase": )" + Six("1e-30") + "}}",
         "WeaponShardable.damageBase would make the hero's weapons at any level unable to hurt"},
        // No shot comes before the enemies have walked up to the hero.
        {R"({"WeaponBalancing": {"cooldowns": [3000, 3000, 3000]}})",
         "WeaponBalancing.cooldowns would make the hero's weapons at any level unable to hurt the enemies of wave 1 of "
         "level 1"},
        {R"({"WeaponBalancing": {"cooldowns": [1e20, 1e20, 1e20]}})",
         "WeaponBalancing.cooldowns would make the hero's weapons at any level unable to hurt"},
        {R"({"WeaponShardable": {"enableSystem": true, "cooldownBase": )" + Six("3000") + "}}",
         "WeaponShardable.cooldownBase would make the hero's weapons at any level unable to hurt"},
        // Weapons that fire more slowly with every level, until a level's shot comes after the wave.
        {R"({"WeaponBalancing": {"damageIntraFactor": 3, "cooldownIntraFactor": 2.9}})",
         "WeaponBalancing.cooldownIntraFactor would make the hero's weapons at the last level that they reach unable "
         "to hurt the enemies of wave 1 of level 1 of age 1"},
        {R"({"WeaponShardable": {"enableSystem": true, "cooldownUpgradeFactor": 3}})",
         "WeaponShardable.cooldownUpgradeFactor would make the hero's weapons at the last level that they reach "
         "unable to hurt"},
        // Only the weapons of the higher tiers, which a newcomer has yet to summon, can hurt.
        {R"({"WeaponShardable": {"enableSystem": true, "damageFactorTierOne": 1e-30}})",
         "WeaponShardable.damageFactorTierOne would make the weapons that the hero starts with unable to hurt the "
         "enemies of wave 1 of level 1 of age 1"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        // The wording matters as much as the field, since it tells which of the checks has refused
        // it.
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint))) << json;
    }
    // Picked by position: the first case, where two records work together. A case added before it
    // or before the one used below shifts these indices.
    ReadAll(cases[0].first);
    TakeComplaints();
    EXPECT_EQ(GeneralBalancing::GetConfig().refTankinessValues, GeneralBalancing().refTankinessValues);
    // The factor of 0 is taken, and the tankiness that came after it is the one refused.
    EXPECT_EQ(WeaponShardable::GetConfig().enemyPowerFactor, 0);
    // The fifth case, in which five of the six damages are usable.
    ReadAll(cases[4].first);
    TakeComplaints();
    // A list is refused as a whole: the five good entries give way to the defaults along with the
    // sixth.
    EXPECT_EQ(WeaponBalancing::GetConfig().damageBase, WeaponBalancing().damageBase);
}

TEST_F(RemoteFiguresTest, AFieldThatWouldMakeAPricePayOrGiveForNothingIsNamedAndKeepsItsDefault) {
    // Switches on the variants, whose slots are upgraded without end. It ends with a comma, so it
    // has to stand before another record.
    const std::string variants = R"("WeaponVariant": {"enableSystem": true}, )";
    // The price of an upgrade follows the power it adds. With a damage factor of 0.95 a level
    // weakens the weapon, so the price is negative and would pay the player; with both factors at
    // 1 nothing is gained and the price is none. Unlock prices are first reported for weapon 2. A
    // summon factor of 0.5 halves the price at each level, so by level 8 it has been halved seven
    // times and is 1/128 of the first.
    const std::pair<std::string, const char*> cases[] = {
        // Weapons that weaken as they are upgraded, though they still hurt at their last level.
        {R"({"WeaponBalancing": {"damageIntraFactor": 0.95}})",
         "WeaponBalancing.damageIntraFactor would make the upgrade price of weapon 1 of age 1 at level 1 negative"},
        {R"({"WeaponBalancing": {"cooldownIntraFactor": 1.13}})",
         "WeaponBalancing.cooldownIntraFactor would make the upgrade price of weapon 1 of age 1 at level 1 negative"},
        // Weapons that stay as they are, or worth nothing.
        {"{" + variants + R"("WeaponBalancing": {"damageIntraFactor": 1, "cooldownIntraFactor": 1}})",
         "WeaponBalancing.cooldownIntraFactor would make the upgrade price of weapon 1 of age 1 at level 1 none"},
        {R"({"WeaponBalancing": {"scByPowerUnits": [0]}})",
         "WeaponBalancing.scByPowerUnits would make the upgrade price of weapon 1 of age 1 at level 1 none"},
        {R"({"WeaponBalancing": {"priceMultiplier": 0}})",
         "WeaponBalancing.priceMultiplier would make the upgrade price of weapon 1 of age 1 at level 1 none"},
        {R"({"WeaponBalancing": {"unlockPriceDiscounts": [0, 0]}})",
         "WeaponBalancing.unlockPriceDiscounts would make the unlock price of weapon 2 of age 1 none"},
        {R"({"WeaponBalancing": {"upgradePriceDiscounts": [0, 0, 0]}})",
         "WeaponBalancing.upgradePriceDiscounts would make the upgrade price of weapon 1 of age 1 at level 1 none"},
        {R"({"WeaponBalancing": {"priceMultiplier": 3e38}})",
         "WeaponBalancing.priceMultiplier would make the unlock price of weapon 2 of age 1 infinite"},
        // Fixed weapons with a single level are never upgraded, but a variant slot is paid for without end.
        {"{" + variants + R"("WeaponBalancing": {"stepCount": 1, "damageIntraFactor": 0.5}})",
         "WeaponBalancing.damageIntraFactor would make the upgrade price of weapon 1 of age 1 at level 1 negative"},
        {R"({"LifeBalancing": {"priceMultiplier": 0}})",
         "LifeBalancing.priceMultiplier would make the price of the hero's life in age 1 at level 2 none"},
        {R"({"LifeBalancing": {"priceBase": [5, 120, 180, 270, 405, 610]}})",
         "LifeBalancing.priceBase would make the price of the hero's life in age 1 at level 1 none"},
        {R"({"WeaponShardable": {"enableSystem": true, "invokeScPriceBaseRewardFactor": 0}})",
         "WeaponShardable.invokeScPriceBaseRewardFactor would make the normal summon's price in age 1 at level 1 none"},
        {R"({"WeaponShardable": {"enableSystem": true, "invokeScPriceFactor": 0.5}})",
         "WeaponShardable.invokeScPriceFactor would make the normal summon's price in age 1 at level 8 none"},
        {R"({"WeaponShardable": {"enableSystem": true}, "GeneralBalancing": {"scRewardBases": [1, 1, 1, 1, 1, 1]}})",
         "GeneralBalancing.scRewardBases would make the normal summon's price in age 1 at level 1 none"},
        {R"({"GeneralBalancing": {"evolvePriceFactor": 0.2}})",
         "GeneralBalancing.evolvePriceFactor would make the price of evolving from age 1 of timeline 1 none"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        // One complaint per case, naming the first price that fails, although the same field would
        // spoil the prices after it too.
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint))) << json;
    }
    // The third case, where damage and cooldown both stop growing.
    ReadAll(cases[2].first);
    TakeComplaints();
    // Taken first, while the default cooldown still makes an upgrade worth something. It is the
    // cooldown of 1 after it that leaves nothing to pay for, so that one falls back.
    EXPECT_EQ(WeaponBalancing::GetConfig().damageIntraFactor, 1);
    EXPECT_EQ(WeaponBalancing::GetConfig().cooldownIntraFactor, WeaponBalancing().cooldownIntraFactor);
}

TEST_F(RemoteFiguresTest, AFieldThatWouldMakeARewardOrAPrizeOfNoneOrPastAWalletIsNamedAndKeepsItsDefault) {
    // Turns the wheel on, which brings its coin prizes into the check. ReadAll has spawned the
    // wheel that holds them.
    const std::string wheel = R"("WheelOfFortune": {"enableSystem": true}, )";
    // Rewards are whole coins. From a first reward of 170, a factor of 0.5 leaves 170 / 256 = 0.66
    // on level 9, which still counts as 1, and 0.33 on level 10, which is none. A summon costs a
    // share of the reward: 170 * 0.006 is about 1 coin, and a prize of 0.8 of that is none. At the
    // other end, a summon that a wallet can hold may still give a prize, at three times its price,
    // that it cannot.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"GeneralBalancing": {"ilcRewardBases": )" + Six("0") + "}}",
         "GeneralBalancing.ilcRewardBases would make the wave reward of level 1 of age 1 none"},
        {R"({"GeneralBalancing": {"scRewardIncs": )" + Six("0.5") + "}}",
         "GeneralBalancing.scRewardIncs would make the reward of level 10 of age 1 none"},
        {"{" + wheel + R"("WeaponBalancing": {"priceMultiplier": 1e30}})",
         "WeaponBalancing.priceMultiplier would make the wheel's coin prizes in age 1 follow a price past what a "
         "wallet holds"},
        // A summon of a coin, of which the smallest prize pays eight tenths.
        {"{" + wheel + R"("WeaponShardable": {"enableSystem": true, "invokeScPriceBaseRewardFactor": 0.006}})",
         "WeaponShardable.invokeScPriceBaseRewardFactor would make the wheel's coin prize in age 1 at summon level 1 "
         "none"},
        // Summons within a wallet, of which the largest prize pays three times as much, and more on later spins.
        {"{" + wheel + R"("WeaponShardable": {"enableSystem": true, "invokeScPriceBaseRewardFactor": 3e6}})",
         "WeaponShardable.invokeScPriceBaseRewardFactor would make the wheel's coin prize in age 1 at summon level 1 "
         "past what a wallet holds"},
        {"{" + wheel + R"("WeaponShardable": {"enableSystem": true, "invokeScPriceBaseRewardFactor": 5.9e6}})",
         "WeaponShardable.invokeScPriceBaseRewardFactor would make the wheel's coin prize in age 1 at summon level 1 "
         "past what a wallet holds"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        // The wheel's complaints name the price's field, not one of the wheel's own, since the
        // prizes are derived from prices.
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint))) << json;
    }
    // The third case: a multiplier of 1e30, refused because the wheel's prizes follow the prices.
    ReadAll(cases[2].first);
    TakeComplaints();
    EXPECT_EQ(WeaponBalancing::GetConfig().priceMultiplier, WeaponBalancing().priceMultiplier);

    // Without the wheel, a summon of a coin gives no prize to check.
    ReadAll(R"({"WeaponShardable": {"enableSystem": true, "invokeScPriceBaseRewardFactor": 0.006}})");
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    // The very value that was refused above with the wheel on.
    EXPECT_EQ(WeaponShardable::GetConfig().invokeScPriceBaseRewardFactor, 0.006f);
}

TEST_F(RemoteFiguresTest, AFieldThatWouldMakeTheEvolveTokensOfAWinNoneOrPastAWalletIsNamedAndKeepsItsDefault) {
    // Left open on purpose: each case adds its fields and closes both braces.
    const std::string tokens = R"({"EvolveCurrency": {"enableSystem": true, )";
    // Tokens are a product of a reward factor and an age factor, so a 0 in either gives none, and
    // a huge one passes a wallet. The 0 that stands sixth in the age factors is reported for age
    // 6, so the check goes through the ages and does not stop at the first.
    const std::pair<std::string, const char*> cases[] = {
        {tokens + R"("rewardFactors": [0]}})",
         "EvolveCurrency.rewardFactors would make the evolve tokens of a win of level 1 of age 1 in timeline 1 none"},
        {tokens + R"("ageFactors": [1, 1, 1, 1, 1, 0]}})",
         "EvolveCurrency.ageFactors would make the evolve tokens of a win of level 1 of age 6 in timeline 4 none"},
        {tokens + R"("rewardFactors": [1e30]}})",
         "EvolveCurrency.rewardFactors would make the evolve tokens of a win of level 1 of age 1 in timeline 1 past "
         "what a wallet holds"},
        {tokens + R"("ageFactors": [3e38]}})", "EvolveCurrency.ageFactors would make the evolve tokens of a win"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint))) << json;
        // Holds for the age factor cases as well, since they do not send this field.
        EXPECT_EQ(EvolveCurrency::GetConfig().rewardFactors, EvolveCurrency().rewardFactors) << json;
        // A refused factor leaves the system on, with its default in place of the bad value.
        EXPECT_TRUE(EvolveCurrency::GetConfig().enableSystem) << json;
    }
    // A share of the evolve's price that a win pays, however large, and any factor with the tokens off.
    ReadAll(tokens + R"("rewardFactors": [0.9], "ageFactors": [2]}})");
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    // The same 0 as in the first case, but without enableSystem no token is ever paid, so there is
    // nothing to refuse.
    ReadAll(R"({"EvolveCurrency": {"rewardFactors": [0]}})");
    EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(RemoteFiguresTest, ATierWithoutAMaximumIsCheckedAsFarAsTheSummonsThatAWalletPaysForLevelIt) {
    // A maximum of -1 means none, so the check needs another end: the shards that a full wallet of
    // coins or gems can buy.
    const std::string shardable = R"({"WeaponShardable": {"enableSystem": true, )";
    // Each field is taken after those the record holds before it.
    ReadAll(shardable + R"("maxLevelTierOne": -1, "invokeScPriceFactor": 1, "invokeShardCount": 100}})");
    // A hundred shards a summon, at the default prices, and three in each of a thousand summons of one price.
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("WeaponShardable.invokeShardCount would make the damage of stone-t1-axe of age 1 "
                                      "at level 5602 infinite"),
                            HasSubstr("WeaponShardable.invokeScPriceFactor would make the damage of stone-t1-axe of "
                                      "age 1 at level 1502 infinite")));
    // Accepted, because it is taken before the other two fields and does no harm with their
    // defaults. The shard count is refused next, and the price factor is then judged with the
    // default count, hence two complaints with different levels.
    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierOne, -1);

    // With a maximum the factor of 2.2 is harmless, so it is taken, and lifting the maximum
    // afterwards is what is refused.
    ReadAll(shardable + R"("maxLevelTierOne": -1, "damageUpgradeFactorTierOne": 2.2}})");
    // The level named is not the first to overflow: 2.2^113 is already past 3.4e38.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("WeaponShardable.maxLevelTierOne would make the damage of "
                                                        "stone-t1-axe of age 1 at level 170 infinite")));
    EXPECT_EQ(WeaponShardable::GetConfig().damageUpgradeFactorTierOne, 2.2f);
    // The default puts the limit back, and with it the factor above can stay.
    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierOne, WeaponShardable().maxLevelTierOne);

    // The premium summon's price never grows: a wallet of gems pays for a thousand of them.
    ReadAll(shardable + R"("maxLevelTierThree": -1}})");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("WeaponShardable.maxLevelTierThree would make the damage of "
                                                        "stone-t3-volcano-axe of age 1 at level 751 infinite")));
}

TEST_F(RemoteFiguresTest, ATierWithoutAMaximumIsCheckedAsFarAsAPlayerCanLevelIt) {
    // So steep that four level-ups are enough, 1e10^4 = 1e40, which is past the largest float
    // whether the tier has a maximum or not.
    const std::string shardable = R"({"WeaponShardable": {"enableSystem": true, "damageUpgradeFactorTierOne": 1e10, )";
    ReadAll(shardable + R"("maxLevelTierOne": 10}})");
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("WeaponShardable.damageUpgradeFactorTierOne would make the damage of")));
    ReadAll(shardable + R"("maxLevelTierOne": -1}})");
    // The factor is blamed here too, since it is taken first and fails under the default maximum.
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("WeaponShardable.damageUpgradeFactorTierOne would make the damage of")));
    EXPECT_EQ(WeaponShardable::GetConfig().damageUpgradeFactorTierOne, WeaponShardable().damageUpgradeFactorTierOne);
    // With the default factor back in place, a tier without a maximum is accepted.
    EXPECT_EQ(WeaponShardable::GetConfig().maxLevelTierOne, -1);
}

TEST_F(RemoteFiguresTest, AFieldThatLeavesTheHeroWithoutLifeIsNamedAndKeepsItsDefault) {
    // Life is rounded to a step, so a step of 1e30 rounds an ordinary life down to none. In the
    // last case base, step and multiplier are all near the smallest float, and products of such
    // values become 0.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"LifeBalancing": {"valueBase": )" + Six("0") + "}}",
         "LifeBalancing.valueBase would make the hero's life in age 1 none"},
        {R"({"LifeBalancing": {"lifeRoundValue": 1e30}})", "LifeBalancing.lifeRoundValue would make the hero's life"},
        {R"({"LifeBalancing": {"valueBase": )" + Six("1e-45") +
             R"(, "lifeRoundValue": 1e-45, "valueMultiplier": 1e-45}})",
         "LifeBalancing.valueBase would make the hero's life in age 1 none"},
    };
    for (const auto& [json, complaint] : cases) {
        ReadAll(json);
        // Contains and not ElementsAre, as the last case sends three unusable fields and may cause
        // more than one complaint.
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr(complaint))) << json;
        // Whatever was refused, the hero has to end up with at least 1 life at the very start.
        EXPECT_GE(LifeBalancing::GetConfig().Life(0, 0), 1) << json;
    }
}

TEST_F(RemoteFiguresTest, TheFiguresAreCheckedOnTheNextVisitThatTheSaveHolds) {
    // The required power doubles with each level. That suits fifteen levels, but not many more on
    // top of them.
    const std::string json =
        R"({"WeaponShardable": {"enableSystem": true}, "GeneralBalancing": {"requiredPowerIncs": )" + Six("2") + "}}";
    // Read without a save first, since stored preferences would outlive the next boot.
    ReadAll(json);
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    EXPECT_EQ(GeneralBalancing::GetConfig().requiredPowerIncs, std::vector<float>(6, 2));

    // An age evolved after its fifteenth level counts its next visit fourteen levels on.
    ReadAll(json, {{"LastEvolveLevel_0", 15}});
    // Level 13 is twelve doublings above the first level, and the 14 carried over make 26, a
    // factor of about 6.7e7. Hits then become too small to change the life of the enemies.
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("GeneralBalancing.requiredPowerIncs would make the hero's weapons at any level "
                                      "unable to hurt the enemies of wave 13 of level 13 of age 1 (counted 14 levels "
                                      "on, as the save has it)")));
    // The whole list falls back for this player, although the same file is taken for a newcomer.
    EXPECT_EQ(GeneralBalancing::GetConfig().requiredPowerIncs, GeneralBalancing().requiredPowerIncs);

    // Fixed weapons start over with every evolve, and so do the levels.
    ReadAll(R"({"GeneralBalancing": {"requiredPowerIncs": )" + Six("2") + "}}", {{"LastEvolveLevel_0", 15}});
    EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(RemoteFiguresTest, EveryReadyFileMakesUsableFigures) {
    // The config folder lies beside the content folder. The path is made canonical first, because
    // with a link or a trailing slash the parent would be another folder.
    const auto folder = std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "config";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The whole file is passed on as one string, just like the JSON written out in the other
        // tests.
        ReadAll((std::ostringstream() << std::ifstream(file.path()).rdbuf()).str());
        // The file's name is added to the failure, as the loop would not tell which one it was.
        EXPECT_THAT(TakeComplaints(), IsEmpty()) << file.path().filename();
    }
}

TEST_F(RemoteFiguresTest, ALevelThatIsMerelySlowOrAFigureOfAModeThatIsOffIsTaken) {
    // The counterpart of the refusals: the cooldowns and the healing factor are values refused in
    // earlier tests, but here their systems are not enabled. A reference of 1e-38 is tiny, yet
    // still more than 0 as a float.
    ReadAll(R"({"EnemyBalancing": {"enemySpeeds": [0.01, 0.01, 0.01, 0.01]},
                "WeaponShardable": {"cooldownBase": [3e38, 3e38, 3e38, 3e38, 3e38, 3e38]},
                "BossFights": {"regenLifeFactor": 3e38},
                "GeneralBalancing": {"refTankinessValues": [1e-38, 1e-38, 1e-38, 1e-38, 1e-38, 1e-38]}})");
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    // A distance of 8 at 0.01 takes 800 s and is accepted, while 1e-4, which would take 80000 s,
    // is refused in the first test.
    EXPECT_EQ(EnemyBalancing::GetConfig().enemySpeeds, std::vector<float>(4, 0.01f));
    // Kept as sent, not replaced by the default, even though the mode that would use it is off.
    EXPECT_EQ(WeaponShardable::GetConfig().cooldownBase, std::vector<float>(6, 3e38f));

    // Prices past what a wallet holds are never paid, and without the wheel no prize follows them; fixed weapons
    // with a single level are never upgraded; the normal summons' price soon passes a wallet, and the tiers they
    // give have no maximum to fear with the default factors.
    ReadAll(R"({"WeaponBalancing": {"priceMultiplier": 1e30},
                "WeaponShardable": {"enableSystem": true, "maxLevelTierOne": -1, "maxLevelTierTwo": -1}})");
    // A multiplier of 1e30 is refused when the wheel is on, and one of 3e38 even without it,
    // because the price itself becomes infinite.
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    ReadAll(R"({"WeaponBalancing": {"stepCount": 1, "damageIntraFactor": 0.5}})");
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    // The same pair is refused once variants are enabled, since their slots are upgraded however
    // few steps there are.
    EXPECT_EQ(WeaponBalancing::GetConfig().damageIntraFactor, 0.5f);
}

}  // namespace
}  // namespace brindlemar::RemoteClasses
