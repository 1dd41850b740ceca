#include <gmock/gmock.h>

#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr std::string_view kBuy = "UpgradeButton.OnButton";
constexpr int kLifeButton = 3;

class UpgradesTest : public testing::Test {
protected:
    void OpenTabWith(int coins, std::map<std::string, int> progress = {}) {
        progress.insert({{"TutoTrigger", 1}, {"TutoDone", 1}});
        progress.emplace(CurrencyManager::GetSaveKey(GameCurrencyType::Soft), coins);
        m_Game.emplace(Playtest::Settings{.prepare = [&progress](Preferences& saved) {
            for (const auto& [key, value] : progress) saved.SetInt(key, value);
        }});
        OpenTab();
    }

    void OpenTab() {
        m_Game->Wait(0.5f);
        ASSERT_TRUE(m_Game->Tap("PreparationView.OnUpgradeButton"));
        m_Game->Wait(0.5f);
    }

    /// What a tap on that button costs.
    int Charge(int button) {
        const int before = CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Soft);
        EXPECT_TRUE(m_Game->Tap(kBuy, button));
        return before - CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Soft);
    }

    static std::vector<bool> EnabledButtons() {
        std::vector<bool> enabled;
        for (const auto& button : Sight::Buttons()) {
            if (button.handler == kBuy) enabled.push_back(button.isEnabled);
        }
        return enabled;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& seen : Sight::Texts()) texts.push_back(seen.text);
        return texts;
    }

    void TearDown() override { EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty()); }

    std::optional<Playtest> m_Game;
};

TEST_F(UpgradesTest, WeaponsAndLifeCostTheirPricesAndAreKept) {
    OpenTabWith(2675);
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    std::vector<std::string> heard;
    const auto unlocks = upgrades.onWeaponUnlock.Subscribe([&](const std::string& key) { heard.push_back(key); });
    const auto levels = upgrades.onWeaponUpgrade.Subscribe(
        [&](const std::string& key, int level) { heard.push_back(key + " " + std::to_string(level)); });
    const auto lives = upgrades.onCharacterUpgrade.Subscribe(
        [&](CharacterStatType, int level) { heard.push_back("life " + std::to_string(level)); });
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(1s .*\(-0\.0[23]\).*)")));
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(20 .*\(\+10\).*)")));

    EXPECT_EQ(Charge(0), 105);
    EXPECT_EQ(Charge(1), 950);
    EXPECT_EQ(Charge(2), 1450);
    EXPECT_EQ(Charge(kLifeButton), 80);
    EXPECT_THAT(EnabledButtons(), ElementsAre(false, false, false, true));
    EXPECT_EQ(Charge(kLifeButton), 90);
    EXPECT_THAT(heard, ElementsAre("stone-t1-axe 1", "stone-t2-spear", "stone-t3-volcano-axe", "life 1", "life 2"));

    m_Game->Restart();
    OpenTab();
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(1\.12 .*\(\+0\.14\).*)")));
    EXPECT_TRUE(UpgradeManager::Instance()->IsWeaponUnlocked(2));
    EXPECT_EQ(UpgradeManager::Instance()->GetLife(), 50);
}

TEST_F(UpgradesTest, TheLastLevelCannotBePassed) {
    OpenTabWith(1'000'000, {{"Weapon_stone-t1-axe_Level", 13}, {"Character_stone_Life", 18}});
    EXPECT_GT(Charge(0), 0);
    EXPECT_GT(Charge(kLifeButton), 0);
    EXPECT_THAT(EnabledButtons(), ElementsAre(false, true, true, false));
    EXPECT_THAT(Texts(), Contains("Max").Times(2));
    EXPECT_THAT(Texts(), Contains("0.7s"));
}

}  // namespace

}  // namespace brindlemar
