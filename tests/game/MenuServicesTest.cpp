/*
 * Checks the parts of the menu that depend on other services: the currency counters shown on each
 * tab, and the choice of language with the restart that follows it. SetUp boots a game before each
 * test, and the tests then walk the scene from its root to find the widgets that are live or
 * ticked.
 */
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/language/LanguageSelectionButton.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

class MenuServicesTest : public GameTest {
protected:
    void SetUp() override { Boot({{"AttemptCount", 1}}); }
};

// Opens the panel first, then walks the whole scene, since counters of other tabs may still exist
// there without being live. Names come back in scene order, so the callers' ElementsAre checks the
// order as well as the set.
std::vector<std::string> CountersOn(PreparationView::Panel panel) {
    PreparationView::Instance()->ChangePanel(panel);
    std::vector<std::string> names;
    for (const CurrencyCounter* counter : Scenes::Root().GetAllBelow<CurrencyCounter>()) {
        if (counter->IsLive()) names.push_back(counter->Object().Name());
    }
    return names;
}

TEST_F(MenuServicesTest, EachTabShowsTheCurrenciesThatItSpends) {
    using enum PreparationView::Panel;
    EXPECT_THAT(CountersOn(CHARACTER), ElementsAre("HeroToken", "Hard"));
    EXPECT_THAT(CountersOn(UPGRADE), ElementsAre("Soft", "Hard"));
    EXPECT_THAT(CountersOn(COMBAT), ElementsAre("Soft", "Hard", "CardChoiceToken"));
}

TEST_F(MenuServicesTest, PickingALanguageStartsTheGameAgain) {
    // A handle tests false once its object is gone, which a plain pointer could not tell. That is
    // how the test knows that the old menu was torn down and the visible one is new.
    const Handle<PreparationView> firstMenu = PreparationView::Instance();
    // Each tap needs the popup that the one before it opened, so the order is fixed.
    for (const char* button : {"PreparationView.OnSettingsButton", "SettingsPopup.OpenLanguagePopup",
                               "LanguageSelectionButton.OnClick", "LanguagePopUp.OnConfirmButton"}) {
        Tap(button);
    }
    EXPECT_EQ(Store().GetString("Language"), "EN");
    EXPECT_FALSE(firstMenu);
    EXPECT_TRUE(PreparationView::Instance()->IsVisible());
}

TEST_F(MenuServicesTest, TheLanguageListTicksTheLanguageInUse) {
    for (const auto& [language, name] : {std::pair{"EN", "English"}, std::pair{"FR", "Français"}}) {
        // Replaces the game from SetUp with one that is saved in the language under test.
        Boot({{"Language", language}});
        Tap("PreparationView.OnSettingsButton");
        Tap("SettingsPopup.OpenLanguagePopup");
        // Gathers the name on each ticked button, so that no tick at all, or a second one left on
        // another language, fails as surely as a wrong one.
        std::vector<std::string> ticked;
        for (const LanguageSelectionButton* button : Scenes::Root().GetAllBelow<LanguageSelectionButton>()) {
            if (button->Object().Find("Tick")->IsActiveInHierarchy()) {
                ticked.push_back(button->Object().Find("Text")->Get<Label>()->Text());
            }
        }
        EXPECT_THAT(ticked, ElementsAre(name)) << language;
    }
}

}  // namespace
}  // namespace brindlemar
