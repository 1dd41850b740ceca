#include <gmock/gmock.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Device.h"
#include "engine/Time.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kSpeed = "SpeedButton.OnButtonTap";
constexpr std::string_view kBlessings = "BenedictionButton.OnButtonTap";
constexpr std::string_view kPlay = "PanelUI_Combat.OnPlayButton";

class BonusesTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty()); }

    void Boot(std::map<std::string, int> progress, std::string remoteConfig = {}) {
        progress.insert({{"TutoTrigger", 1}, {"TutoDone", 1}});
        m_Game.emplace(
            Playtest::Settings{.remoteConfig = std::move(remoteConfig), .prepare = [&progress](Preferences& saved) {
                                   for (const auto& [key, value] : progress) saved.SetInt(key, value);
                               }});
        m_Game->Wait(0.5f);
    }

    void Restart() {
        m_Game->Restart();
        m_Game->Wait(0.5f);
    }

    bool Tap(std::string_view handler) {
        const bool isTapped = m_Game->Tap(handler);
        m_Game->Wait(0.4f);
        return isTapped;
    }

    /// The game seconds that pass in a real one.
    double MeasuredSpeed() {
        const double before = Time::Exact();
        m_Game->Wait(0.2f);
        return std::round((Time::Exact() - before) * 10) / 2;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& seen : Sight::Texts()) texts.push_back(seen.text);
        return texts;
    }

    std::optional<Playtest> m_Game;
};

TEST_F(BonusesTest, TheSpeedCyclesThroughThreeAndTheNextRunStartsAtTheLastOne) {
    Boot({{"Level", 1}});
    ASSERT_TRUE(Tap(kPlay));
    for (const auto& [speed, text] : {std::pair{2., "x2"}, {0.5, "x0.5"}, {1., "x1"}, {2., "x2"}}) {
        ASSERT_TRUE(Tap(kSpeed));
        EXPECT_EQ(MeasuredSpeed(), speed);
        EXPECT_THAT(Texts(), Contains(text));
    }

    Device::Store().SetInt("Level", 0);  // as after evolving
    Restart();
    EXPECT_EQ(MeasuredSpeed(), 1);
    ASSERT_TRUE(Tap(kPlay));
    EXPECT_EQ(MeasuredSpeed(), 2);
    EXPECT_TRUE(Tap(kSpeed));
}

TEST_F(BonusesTest, TheTwoSpeedVariantLeavesASavedSlowSpeedForGood) {
    Boot({{"Level", 1}, {"SpeedMode", 1}}, R"({"SpeedSystem": {"variantIndex": 0}})");
    ASSERT_TRUE(Tap(kPlay));
    for (const double speed : {0.5, 1., 2., 1.}) {
        EXPECT_EQ(MeasuredSpeed(), speed);
        ASSERT_TRUE(Tap(kSpeed));
    }
}

TEST_F(BonusesTest, NeitherButtonShowsBeforeItsLevelOrWithItsSwitchOffYetTheBlessingsApply) {
    const char* off = R"({"SpeedSystem": {"enableSystem": false}, "BenedictionSystem": {"enableSystem": false}})";
    for (const auto& [level, config] : {std::pair{0, ""}, {3, off}}) {
        Boot({{"Level", level}}, config);
        EXPECT_FALSE(Tap(kBlessings));
        ASSERT_TRUE(Tap(kPlay));
        EXPECT_FALSE(Tap(kSpeed));

        const CombatUnit_Character& hero = *GameManager::Instance()->GetCharacter();
        EXPECT_FLOAT_EQ(hero.GetStat("TotalLife"), UpgradeManager::Instance()->GetLife() * 1.5f);
        EXPECT_EQ(hero.GetLifePercent(), 1);
        EXPECT_FLOAT_EQ(hero.GetWeapons().front()->GetStat("Damage"), 1.2f);
        EXPECT_FLOAT_EQ(GameManager::Instance()->GetStat("SCInGameMult"), 1.25f);
    }
}

TEST_F(BonusesTest, TheBlessingsAreAnnouncedOnceThenOpenFromTheMenu) {
    Boot({{"Level", 3}});
    EXPECT_THAT(Texts(), IsSupersetOf({"Blessings", "New unlock!"}));
    ASSERT_TRUE(Tap("InfoPopup.OnOkButton"));
    EXPECT_THAT(Texts(), IsSupersetOf({"+20%", "+50%", "+25%", "MAX", "Activated"}));
    ASSERT_TRUE(Tap("BenedictionPopup.OnCloseButton"));

    Restart();
    EXPECT_THAT(Sight::Views(), Not(Contains("BenedictionPopup")));
    ASSERT_TRUE(Tap(kBlessings));
    EXPECT_THAT(Sight::Views(), Contains("BenedictionPopup"));
}

}  // namespace

}  // namespace brindlemar
