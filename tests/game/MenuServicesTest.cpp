#include <gmock/gmock.h>

#include "engine/Device.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

class MenuServicesTest : public testing::Test {
protected:
    MenuServicesTest() { m_Game.Wait(1); }
    ~MenuServicesTest() override { EXPECT_THAT(m_Game.TakeErrors(), testing::IsEmpty()); }

    static Playtest::Settings ReturningPlayer() {
        Playtest::Settings settings;
        settings.prepare = [](Preferences& store) {
            for (const char* key : {"TutoTrigger", "TutoDone", "AttemptCount"}) store.SetInt(key, 1);
        };
        return settings;
    }

    Playtest m_Game{ReturningPlayer()};
};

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
    const Handle<PreparationView> firstMenu = PreparationView::Instance();
    for (const char* button : {"PreparationView.OnSettingsButton", "SettingsPopup.OpenLanguagePopup",
                               "LanguageSelectionButton.OnClick", "LanguagePopUp.OnConfirmButton"}) {
        ASSERT_TRUE(m_Game.Tap(button)) << button;
        m_Game.Wait(0.5f);
    }
    EXPECT_EQ(Device::Store().GetString("Language"), "EN");
    EXPECT_FALSE(firstMenu);
    EXPECT_TRUE(PreparationView::Instance()->IsVisible());
}

}  // namespace
}  // namespace brindlemar
