/*
 * Tests the queue of popups and the reports it sends while popups open and close. Registered
 * popups share the InfoPopup's box one at a time, and hiding the box lets the next one in. The
 * fixture loads the screens and the manager first, then records each onPopupDisplay call as a
 * Report, so a test can compare the whole sequence at its end.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/popups/PopupManager.h"
#include "support/FoundationTest.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/popups/CurrencyEarnUI.h"
#include "ui/popups/FeatureUnlockUI.h"
#include "ui/popups/InfoPopup.h"

namespace brindlemar {
namespace {

using enum PopupType;
using testing::ElementsAre;
using Report = std::tuple<PopupType, bool, bool>;

class PopupManagerTest : public FoundationTest {
protected:
    PopupManagerTest() {
        Load({"screens/info-popup", "screens/bonus-feedbacks", "managers/popups"});
        m_Popups = PopupManager::Instance();
        // The callback writes into m_Reports, so it relies on the fixture being alive.
        m_Popups->Listen(m_Popups->onPopupDisplay, [this](auto... report) { m_Reports.emplace_back(report...); });
    }

    PopupManager* m_Popups;
    std::vector<Report> m_Reports;
};

TEST_F(PopupManagerTest, TwoQueuedPopupsShowOneAfterTheOther) {
    SceneObject& box = InfoPopup::Instance()->Object();
    m_Popups->RegisterFeatureUnlockPopup("New", "Quests", Sprite::Load("icons/quests"));
    m_Popups->RegisterCurrencyEarnPopup("Earned", Sprite::Load("icons/coin"), 2500);
    Seconds(1);
    EXPECT_EQ(box.GetAllBelow<FeatureUnlockUI>().size(), 1);
    // The second popup waits in the queue and has put nothing into the box yet.
    EXPECT_EQ(box.GetAllBelow<CurrencyEarnUI>().size(), 0);
    EXPECT_TRUE(box.Find("Ribbon")->IsActiveInHierarchy());

    InfoPopup::Instance()->Hide();
    // Time for the box to fade out, change its content and come back.
    Seconds(1);
    EXPECT_EQ(box.GetAllBelow<FeatureUnlockUI>().size(), 0);
    ASSERT_EQ(box.GetAllBelow<CurrencyEarnUI>().size(), 1);
    EXPECT_TRUE(box.IsActive());
    // The ribbon belongs to the first popup, and has to be switched off as the box is used again.
    EXPECT_FALSE(box.Find("Ribbon")->IsActive());
    EXPECT_FALSE(box.Find("SubIcon")->Get<Image>()->IsLive());
    EXPECT_EQ(box.Find("Amount")->Get<Label>()->Text(), "2.5K");
    EXPECT_TRUE(m_Popups->IsDisplayingPopup());

    InfoPopup::Instance()->Hide();
    // Hiding again when nothing is left to show has to be harmless.
    InfoPopup::Instance()->Hide();
    EXPECT_FALSE(m_Popups->IsDisplayingPopup());
    // Both closing reports name CURRENCY_EARN, and the third value is true in the last report
    // alone, after which nothing is displayed.
    EXPECT_THAT(m_Reports, ElementsAre(Report{FEATURE_UNLOCK, true, false}, Report{CURRENCY_EARN, true, false},
                                       Report{CURRENCY_EARN, false, false}, Report{CURRENCY_EARN, false, true}));
}

TEST_F(PopupManagerTest, APopupThatDoesNotWaitLeavesTheQueueAsItIsShown) {
    m_Popups->RegisterPopup<BonusFeedbacksView>(DAILY_QUESTS_POPUP, PopupWait::No);
    // Checked without running a frame: registering has already shown the view and emptied the
    // queue.
    EXPECT_TRUE(BonusFeedbacksView::Instance()->IsVisible());
    EXPECT_FALSE(m_Popups->IsDisplayingPopup());
    EXPECT_THAT(m_Reports,
                ElementsAre(Report{DAILY_QUESTS_POPUP, true, false}, Report{DAILY_QUESTS_POPUP, false, true}));
}

}  // namespace
}  // namespace brindlemar
