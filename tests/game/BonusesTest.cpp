/*
 * Checks the speed button and the blessings, two bonuses that depend on the player's level and on
 * switches in the remote config. Each test boots a game from saved values, taps through the menu
 * into a run or a popup, and then reads the speed, stats or texts. Restarting within a test shows
 * what was saved.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Time.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kSpeed = "SpeedButton.OnButtonTap";
constexpr std::string_view kBlessings = "BenedictionButton.OnButtonTap";
constexpr std::string_view kPlay = "PanelUI_Combat.OnPlayButton";

class BonusesTest : public GameTest {
protected:
    /// The game seconds that pass in a real one.
    double MeasuredSpeed() {
        const double before = Time::Exact();
        m_Game->Wait(0.2f);
        // Rounds to the nearest half. At double speed 0.2 real seconds give about 0.4 game
        // seconds, times 10 is 4, halved is 2.
        return std::round((Time::Exact() - before) * 10) / 2;
    }
};

TEST_F(BonusesTest, TheSpeedCyclesThroughThreeAndTheNextRunStartsAtTheLastOne) {
    Boot({{"Level", 1}});
    Tap(kPlay);
    for (const auto& [speed, text] : {std::pair{2., "x2"}, {0.5, "x0.5"}, {1., "x1"}, {2., "x2"}}) {
        Tap(kSpeed);
        EXPECT_EQ(MeasuredSpeed(), speed);
        EXPECT_THAT(Texts(), Contains(text));
    }

    Store().SetInt("Level", 0);  // as after evolving
    Restart();
    // The saved speed does not apply in the menu; it returns when the run starts.
    EXPECT_EQ(MeasuredSpeed(), 1);
    Tap(kPlay);
    EXPECT_EQ(MeasuredSpeed(), 2);
    Tap(kSpeed);
}

TEST_F(BonusesTest, TheTwoSpeedVariantLeavesASavedSlowSpeedForGood) {
    // The saved mode stands for half speed, which is the first value measured. The taps then lead
    // to 1, 2 and 1, never back to 0.5.
    Boot({{"Level", 1}, {"SpeedMode", 1}}, R"({"SpeedSystem": {"variantIndex": 0}})");
    Tap(kPlay);
    for (const double speed : {0.5, 1., 2., 1.}) {
        EXPECT_EQ(MeasuredSpeed(), speed);
        Tap(kSpeed);
    }
}

TEST_F(BonusesTest, NeitherButtonShowsBeforeItsLevelOrWithItsSwitchOffYetTheBlessingsApply) {
    const char* off = R"({"SpeedSystem": {"enableSystem": false}, "BenedictionSystem": {"enableSystem": false}})";
    // Level 0 is too low with the switches at their defaults. Level 3 is high enough for the
    // blessings, so there the switches alone hide the buttons.
    for (const auto& [level, config] : {std::pair{0, ""}, {3, off}}) {
        Boot({{"Level", level}}, config);
        EXPECT_FALSE(m_Game->Tap(kBlessings));
        Tap(kPlay);
        EXPECT_FALSE(m_Game->Tap(kSpeed));

        const CombatUnit_Character& hero = *GameManager::Instance()->GetCharacter();
        EXPECT_FLOAT_EQ(hero.GetStat("TotalLife"), UpgradeManager::Instance()->GetLife() * 1.5f);
        // The hero starts at full life, so the bonus raises the current life along with the total.
        EXPECT_EQ(hero.GetLifePercent(), 1);
        EXPECT_FLOAT_EQ(hero.GetWeapons().front()->GetStat("Damage"), 1.5f);
        EXPECT_FLOAT_EQ(GameManager::Instance()->GetStat("SCInGameMult"), 1.25f);
    }
}

TEST_F(BonusesTest, TheBlessingsAreAnnouncedOnceThenOpenFromTheMenu) {
    Boot({{"Level", 3}});
    EXPECT_THAT(Texts(), IsSupersetOf({"Blessings", "New unlock!"}));
    Tap("InfoPopup.OnOkButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"+50%", "+25%", "MAX", "Activated"}));
    Tap("BenedictionPopup.OnCloseButton");

    Restart();
    // The announcement must not come back after a restart, but the menu button still opens the
    // popup.
    EXPECT_THAT(Sight::Views(), Not(Contains("BenedictionPopup")));
    Tap(kBlessings);
    EXPECT_THAT(Sight::Views(), Contains("BenedictionPopup"));
}

}  // namespace

}  // namespace brindlemar
