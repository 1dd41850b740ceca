/*
 * Plays the campaign twice with the bot, once per weapon mode, and checks that it turns what it
 * owns into strength. The save holds coins at first, and the first campaign must lead to the next
 * world. Cards, tokens and currency are then handed over, and the second campaign must win and
 * leave the hero and its weapons stronger.
 */
#include <gmock/gmock.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "playtest/Command.h"
#include "playtest/bot/Bot.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

void Give(GameCurrencyType type, int amount) {
    CurrencyManager::Instance()->EarnCurrency(type, amount, TrackingCurrencyPlacement::Tuto);
}

/// The parameter is the remote record that switches the weapon mode on, if one does.
class CampaignTest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(WeaponModes, CampaignTest, testing::Values("Fixed", "WeaponShardable", "WeaponVariant"),
                         [](const auto& test) { return test.param; });

TEST_P(CampaignTest, TheBotEvolvesThenArmsItselfWithWhatItIsGiven) {
    const Json remote{{GetParam(), {{"enableSystem", true}}}};
    // "Fixed" stands for no remote record at all, so the game runs with its defaults. The save is
    // written before the game starts.
    Playtest game({.remoteConfig = GetParam() == "Fixed" ? "" : remote.dump(), .prepare = [](Preferences& saved) {
                       saved.SetInt("TutoTrigger", 1);
                       saved.SetInt("Level", 8);
                       saved.SetInt(CurrencyManager::GetSaveKey(GameCurrencyType::Soft), 2000);
                   }});
    const Json first = Command::Run(game, "campaign 1");
    EXPECT_EQ(first["runs"][0]["world"], 1) << first;
    EXPECT_EQ(first["errors"], Json::array());
    EXPECT_EQ(SaveManager::Instance()->GetEvolutiveHCIndex(), 1) << "only the first step of the ladder is free";

    const CharacterData& hero = CharacterManager::Instance()->GetSelectedCharacter();
    // Exactly enough cards and tokens for one hero level, which is why the level is expected to be
    // 1 below.
    CharacterManager::Instance()->GiveHeroCards(hero.GetShardGoal(), hero.m_Key);
    Give(GameCurrencyType::HeroToken, hero.m_HeroTokenPrices.front());
    Give(GameCurrencyType::Hard, 200);
    Give(GameCurrencyType::Soft, 1600);
    const Json second = Command::Run(game, "campaign 1");
    EXPECT_EQ(second["runs"][0]["outcome"], "won") << second;
    EXPECT_EQ(second["errors"], Json::array());
    EXPECT_EQ(hero.GetLevel(), 1);
    EXPECT_EQ(SaveManager::Instance()->GetPermaCardOnSlot(0).has_value(), GetParam() != "WeaponShardable");

    // Stops at the first wave, so that the weapons can be measured as they are in a run.
    PlayRun(game, 1);
    float power = 0;
    for (const CombatUnit_CharacterWeapon* weapon : GameManager::Instance()->GetCharacter()->GetWeapons()) {
        // Damage divided by the time between shots. A weapon slot may be empty and is then
        // skipped.
        if (weapon) power += weapon->GetStat("Damage") / weapon->GetStat("AttackFrequency");
    }
    constexpr float kStartingPower = 1.5f;
    EXPECT_GT(power, 2 * kStartingPower);
}

}  // namespace
}  // namespace brindlemar
