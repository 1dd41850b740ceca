/*
 * Plays the main menu of a booted game and checks what a player would see, hear and reach there. A
 * test boots from a map of saved values and an optional JSON remote config, taps buttons by the
 * name of their handler, then reads the screen through Sight or the menu object through Menu().
 * Booting again within a test starts over, so Menu() is asked afresh each time and not kept. The
 * plain Tap stands where a button must respond, while m_Game->Tap returns whether it did and so
 * can prove that a button is out of reach.
 */
#include "battle/units/CharacterModel.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Toggle.h"
#include "meta/preview/PreviewCamera.h"
#include "support/GameTest.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PanelUI_Combat.h"
#include "ui/menu/PreparationView.h"
#include "ui/settings/SettingsPopup.h"

namespace brindlemar {
namespace {

using Panel = PreparationView::Panel;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// The menu as a player finds it who comes back to the third level.
class MainMenuTest : public GameTest {
protected:
    // The saved level counts from 0, so 2 is what the menu shows as "Level 3". The config is JSON
    // text, and leaving it empty boots with no remote settings.
    void Open(std::string remoteConfig = {}, int evolveTokens = 0) {
        Boot({{"Level", 2}, {"", evolveTokens}}, std::move(remoteConfig));
    }

    static PreparationView& Menu() { return *PreparationView::Instance(); }
    static float Width(const PanelButtonUI* tab) { return tab->Object().Get<Box>()->Size().x; }

    // A clipped text fails the test but is still returned, because EXPECT does not leave the
    // function. The caller's own matcher therefore runs on the complete list, and one run reports
    // both kinds of failure.
    static std::vector<std::string> UnclippedTexts() {
        std::vector<std::string> texts;
        for (const Sight::SeenText& seen : Sight::Texts()) {
            EXPECT_FALSE(seen.isClipped) << seen.text;
            texts.push_back(seen.text);
        }
        return texts;
    }
};

TEST_F(MainMenuTest, TheBattleButtonSwapsTheMenuForTheRun) {
    Open();
    EXPECT_THAT(Sight::Views(),
                AllOf(IsSupersetOf({"PreparationView", "CurrencyView"}), Not(Contains("ProgressionView"))));

    Tap("PanelUI_Combat.OnPlayButton");
    EXPECT_THAT(Sight::Views(),
                AllOf(IsSupersetOf({"ProgressionView", "CurrencyView"}), Not(Contains("PreparationView"))));
}

TEST_F(MainMenuTest, TheChosenTabGrowsAndShowsItsPanelAlone) {
    Open();
    std::vector<Panel> changes;
    // The callback writes into `changes` by reference. Declaring the vector first means it is
    // destroyed after the subscription.
    const Subscription listening = Menu().onPanelChanged.Subscribe([&](Panel panel) { changes.push_back(panel); });
    const float wide = Width(Menu().m_CombatButton);
    const float narrow = Width(Menu().m_UpgradeButton);
    EXPECT_GT(wide, narrow);
    // One wide tab and four narrow ones fill the 1080 units of the screen's width; the tolerance
    // leaves room for rounding in the layout.
    EXPECT_NEAR(wide + 4 * narrow, 1080, 0.1f);

    Tap("PreparationView.OnUpgradeButton");
    EXPECT_FLOAT_EQ(Width(Menu().m_UpgradeButton), wide);
    EXPECT_FLOAT_EQ(Width(Menu().m_CombatButton), narrow);
    // Both buttons belong to the combat panel's screen, so a tap that still reached either of them
    // would mean the old panel had not gone away.
    EXPECT_FALSE(m_Game->Tap("PanelUI_Combat.OnPlayButton"));
    EXPECT_FALSE(m_Game->Tap("PreparationView.OnSettingsButton"));

    // Tapping the tab that is already open raises the event again, which is why UPGRADE is
    // expected twice and listeners must cope with a repeat.
    Tap("PreparationView.OnUpgradeButton");
    EXPECT_THAT(changes, ElementsAre(Panel::UPGRADE, Panel::UPGRADE));
}

TEST_F(MainMenuTest, ALockedTabStaysShutUntilItIsUnlocked) {
    Open();
    Menu().LockUpgradeButton("Level 9");
    // The tap goes to a point on the screen and not to a named handler, so nothing depends on
    // which handler a locked tab has. FlipY turns the button's position into the y direction that
    // taps use.
    m_Game->Tap(Playtest::FlipY(Menu().m_UpgradeButton->GetButtonPos()));
    EXPECT_EQ(Menu().GetCurrentPanel(), Panel::COMBAT);

    // The lock refuses the player's tap, but code can still ask for the panel. The caption of the
    // lock has to be readable in full in this state too.
    Menu().ChangePanel(Panel::UPGRADE);
    EXPECT_THAT(UnclippedTexts(), Contains("Level 9"));

    // Back to combat first: if the upgrade panel were still current, the last check would pass
    // without the tap doing anything.
    Menu().ChangePanel(Panel::COMBAT);
    Menu().UnlockUpgradeButton();
    EXPECT_THAT(UnclippedTexts(), Not(Contains("Level 9")));
    m_Game->Tap(Playtest::FlipY(Menu().m_UpgradeButton->GetButtonPos()));
    EXPECT_EQ(Menu().GetCurrentPanel(), Panel::UPGRADE);
}

TEST_F(MainMenuTest, TheArrowsStepThroughTheLevelsReachedInBothLayouts) {
    for (const bool isRetake : {false, true}) {
        Open(isRetake ? R"({"MainMenuRetake": {"enableSystem": true}})" : "");
        // Exactly one of the two panels is live, chosen by the remote config. Both answer to the
        // same handler names, so the steps below serve either layout.
        EXPECT_EQ(Menu().m_CombatPanel->IsLive(), !isRetake);
        EXPECT_EQ(Menu().m_CombatPanelRetake->IsLive(), isRetake);
        EXPECT_THAT(UnclippedTexts(), AllOf(Contains("Level 3"), Not(Contains("Completed"))));
        // Level 3 is the furthest one reached, so there is nothing to step forward to.
        EXPECT_FALSE(m_Game->Tap("PanelUI_Combat.OnNextLevelButton"));

        // Two steps lead from level 3 to level 1, where the back arrow stops responding. One step
        // forward then lands on level 2, which lies below the saved level and is therefore marked
        // as completed.
        Tap("PanelUI_Combat.OnPrevLevelButton");
        Tap("PanelUI_Combat.OnPrevLevelButton");
        EXPECT_FALSE(m_Game->Tap("PanelUI_Combat.OnPrevLevelButton"));
        Tap("PanelUI_Combat.OnNextLevelButton");
        EXPECT_THAT(UnclippedTexts(), IsSupersetOf({"Level 2", "Completed"}));

        // Each step replaces the hero and the three enemies rather than adding to them.
        EXPECT_EQ(PreviewCamera::Instance()->Object().GetAllBelow<CharacterModel>().size(), 4u);
    }
}

TEST_F(MainMenuTest, AFullTokenBarLeadsToTheEvolution) {
    const std::string withTokens = R"({"EvolveCurrency": {"enableSystem": true}})";
    // One token does not fill the bar, so the evolve button refuses the tap. The second boot
    // brings a million, and the same tap goes through.
    Open(withTokens, 1);
    EXPECT_THAT(UnclippedTexts(), IsSupersetOf({"Timeline 1", "???"}));
    EXPECT_FALSE(m_Game->Tap("PanelUI_Combat.OnEvolveButton"));

    Open(withTokens, 1'000'000);
    Tap("PanelUI_Combat.OnEvolveButton");
    EXPECT_EQ(Menu().GetCurrentPanel(), Panel::UPGRADE);
}

TEST_F(MainMenuTest, EveryButtonOfTheMenuSoundsOneTap) {
    // Index, counted from 0, among the buttons that share the handler UpgradeButton.OnButton.
    constexpr int kLifeButton = 3;
    // The order of the list is a route through the menu: each button has to be within reach after
    // the taps before it. The combat tab, for example, is reopened before the arrows, and the back
    // arrow precedes the forward one because the menu starts at the furthest level.
    Boot({{"Level", 2}, {"", 1'000'000}, {"SoftCurrency", 100'000}}, R"({"EvolveCurrency": {"enableSystem": true}})");
    // The evolve button opens the upgrade tab's evolution, and the tap is that of the tab.
    for (const auto& [handler, index] :
         std::vector<std::pair<std::string_view, int>>{{"PanelUI_Combat.OnEvolveButton", 0},
                                                       {"PanelUI_Upgrade.OnUpgradeSubPanelButton", 0},
                                                       {"UpgradeButton.OnButton", 0},
                                                       {"UpgradeButton.OnButton", kLifeButton},
                                                       {"PanelUI_Upgrade.OnEvolutionSubPanelButton", 0},
                                                       {"PreparationView.OnShopButton", 0},
                                                       {"PreparationView.OnCharacterButton", 0},
                                                       {"PreparationView.OnCombatButton", 0},
                                                       {"PanelUI_Combat.OnPrevLevelButton", 0},
                                                       {"PanelUI_Combat.OnNextLevelButton", 0},
                                                       {"PreparationView.OnSettingsButton", 0}}) {
        EXPECT_EQ(TapSounds(handler, index), 1) << handler << " " << index;
    }
}

TEST_F(MainMenuTest, TheSettingsPersistAndLeadToTheLanguagesAndThePrivacyScreen) {
    // Reads the toggles in the order in which the scene holds them. The popup must be open, since
    // its instance is used without a check.
    const auto switches = [] {
        std::vector<bool> states;
        for (const Toggle* toggle : SettingsPopup::Instance()->Object().GetAllBelow<Toggle>())
            states.push_back(toggle->IsOn());
        return states;
    };
    Open();
    Tap("PreparationView.OnSettingsButton");
    // The two taps below flip the second and third state and leave the first alone, so (true,
    // true, false) has to come back as (true, false, true) after the restart.
    EXPECT_THAT(switches(), ElementsAre(true, true, false));
    Tap("SettingsPopup.OnMusicStatusChanged");
    Tap("SettingsPopup.OnVibrationStatusChanged");

    Restart();
    Tap("PreparationView.OnSettingsButton");
    EXPECT_THAT(switches(), ElementsAre(true, false, true));

    // The privacy screen and the language list each close back onto the settings, which the next
    // tap on a SettingsPopup button relies on.
    Tap("SettingsPopup.OnGDPRButton");
    EXPECT_THAT(UnclippedTexts(), Contains("Keep play statistics"));
    Tap("PrivacyScreen.OnCloseButton");
    Tap("SettingsPopup.OpenLanguagePopup");
    Tap("LanguagePopUp.Close");
    Tap("SettingsPopup.OnCloseButton");
    EXPECT_THAT(Sight::Views(), Not(Contains("SettingsPopup")));
}

// A reader from the right meets the caption of the level's reward first, on either layout of the panel.
TEST_F(MainMenuTest, TheRewardSignReadsFromWhereTheLanguageIsRead) {
    for (const char* language : {"EN", "AR", "HE"}) {
        for (const char* config : {"", R"({"MainMenuRetake": {"enableSystem": true}})"}) {
            SCOPED_TRACE(std::string(language) + " " + config);
            Boot({{"Level", 2}, {"Language", std::string(language)}}, config);
            // Both stay empty when the text is not on screen, and the ASSERT below ends the test
            // before an empty one is dereferenced.
            std::optional<float> caption, amount;
            for (const Sight::SeenText& seen : Sight::Texts()) {
                if (seen.place.ends_with("Rewards/Caption")) caption = seen.box.Center().x;
                if (seen.place.ends_with("CoinReward/Amount")) amount = seen.box.Center().x;
            }
            ASSERT_TRUE(caption && amount);
            // Compares two truths: in English the caption must lie left of the amount, in Arabic
            // and Hebrew it must not. Wrapping the language in a string_view compares its letters
            // and not two pointers.
            EXPECT_EQ(*caption < *amount, std::string_view(language) == "EN");
        }
    }
}

}  // namespace
}  // namespace brindlemar
