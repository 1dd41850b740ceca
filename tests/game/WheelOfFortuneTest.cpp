/*
 * Tests the daily wheel of fortune: when it appears, how its slices are drawn, what a spin pays,
 * and how the pool of prizes and the count of spins are kept in the store. Most tests save a known
 * pool for the day the clock shows, open the popup, spin, and compare the store with the slices.
 * Spins take real frames, so each check depends on how long the game has been left to run. The
 * last test leaves the popup out and asks the prize handler directly.
 */
#include <fstream>
#include <set>

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "platform/Paths.h"
#include "support/DailyTest.h"
#include "ui/wheel/Slice.h"
#include "ui/wheel/WheelOfFortunePopup.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;

// Covers a whole spin, from the tap to the popup with the prize.
constexpr float kSpinSeconds = 4;

class WheelOfFortuneTest : public DailyTest {
protected:
    // The pool lists prizes by index, with a comma after each, the last included. Its date must be
    // the current day of the test's clock, or the pool would not count as today's.
    void OpenWithPool(std::string pool) {
        Boot({{"WheelOfFortune_Date", "2026-03-01"}, {"WheelOfFortune_PrizePool", pool}});
        OpenWheel();
    }

    std::string Pool() { return Store().GetString("WheelOfFortune_PrizePool"); }
    static std::vector<Slice*> Slices() { return WheelOfFortunePopup::Instance()->Object().GetAllBelow<Slice>(); }
    static int AmountOn(Slice* slice) { return std::stoi(slice->Object().Find("Amount")->Get<Label>()->Text()); }

    // The pointer stands at the top of the wheel, so the winning slice is the one whose picture is
    // highest at that moment. There must be at least one slice.
    static int AmountUnderPointer() {
        const auto height = [](Slice* slice) { return slice->Object().Find("Prize")->Position().y; };
        return AmountOn(std::ranges::max(Slices(), {}, height));
    }
};

TEST_F(WheelOfFortuneTest, ItNeedsItsSwitchAndOpensByItselfAtItsGate) {
    Boot({}, "{}");
    EXPECT_EQ(Tappable("WheelOfFortuneButton.OnButtonTap"), 0);
    Boot({{"Feature_WheelOfFortune_Unlock", 0}, {"Level", 5}},
         R"({"WheelOfFortune": {"enableSystem": true}, "BenedictionSystem": {"enableSystem": false}})");
    // The wheel is not opened by the test here, so a free spin that can be tapped shows that the
    // popup came up unasked.
    EXPECT_GE(AcknowledgePopups(), 1);
    EXPECT_EQ(Tappable(kFreeSpin), 1);
}

TEST_F(WheelOfFortuneTest, TheReadyConfigurationsSwitchItOn) {
    // Links are resolved first, so that the parent is the one of the real content folder, where
    // the configurations lie beside it.
    const auto folder = std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "config";
    for (const char* name : {"wheel.json", "everything.json"}) {
        std::ifstream file(folder / name);
        Boot({}, std::string(std::istreambuf_iterator(file), {}));
        EXPECT_EQ(Tappable("WheelOfFortuneButton.OnButtonTap"), 1) << name;
    }
}

TEST_F(WheelOfFortuneTest, EverySpinPaysWhatThePointerShows) {
    OpenWithPool("2,3,2,4,3,2,14,3,");
    std::vector<int> amounts;
    std::ranges::transform(Slices(), std::back_inserter(amounts), AmountOn);
    // Read with the pool above, prize 2 gives 5, prize 3 gives 20, and prizes 4 and 14 both give
    // 100.
    EXPECT_THAT(amounts, ElementsAre(5, 20, 5, 100, 20, 5, 100, 20));

    for (int spin = 0; spin < 5; ++spin) {
        const int before = Store().GetInt("HardCurrency");
        Tap(spin == 0 ? kFreeSpin : kRequest);
        // By now the wheel has stopped, and the amount is read before anything can change it. One
        // second later the prize must be in the store.
        m_Game->Wait(2.8f);
        const int shown = AmountUnderPointer();
        m_Game->Wait(1);
        // Every spin made before raises this slice by 2: it reads 5 during the first spin, 7
        // during the second and 13 during the fifth.
        EXPECT_EQ(AmountOn(Slices()[0]), 5 + 2 * spin);
        EXPECT_EQ(Store().GetInt("HardCurrency") - before, shown);
        // The next spin starts before the amounts have begun to grow.
        ASSERT_TRUE(m_Game->Tap("InfoPopup.OnOkButton"));
    }
    // Whatever calls for it, the day has no sixth spin.
    WheelOfFortunePopup::Instance()->SpinWheel();
    m_Game->Wait(kSpinSeconds);
    // The direct call goes past the buttons, so it is the wheel itself that must refuse: the count
    // stays at five and no prize is announced.
    EXPECT_EQ(Store().GetInt("WheelOfFortune_SpinCount"), 5);
    EXPECT_EQ(Tappable("InfoPopup.OnOkButton"), 0);
    const auto isClick = [](const auto& sound) { return sound.name == "WheelStep"; };
    // More than five clicks a spin on average.
    EXPECT_GT(std::ranges::count_if(m_Game->Machine().Sounds(), isClick), 5 * 5);
}

TEST_F(WheelOfFortuneTest, AtAnyAngleTheLongestAmountReadsUprightWithinItsSliceAndClearOfItsPicture) {
    OpenWithPool("2,3,2,4,3,2,14,3,");
    // Stands in for the widest text an amount can have, so that shorter ones fit as well.
    for (Slice* slice : Slices()) slice->Object().Find("Amount")->Get<Label>()->SetText("999.9K");
    SceneObject& turning = *WheelOfFortunePopup::Instance()->Object().Find("Slices");
    const Vec2 hub(turning.Position());
    // The length that one unit of the wheel has in the world. The two radii below are in the
    // wheel's units and need it before they can be compared with world positions.
    const float scale = glm::length(turning.ToWorld().Vector({1, 0, 0}));
    const float span = 360.f / static_cast<float>(Slices().size());
    constexpr float kHubRadius = 76, kRimRadius = 380;

    // Goes through 48 angles, six to the width of a slice when there are eight.
    for (float angle = 0; angle < 360; angle += 7.5f) {
        turning.SetAngle(angle);
        m_Game->Step();
        for (Slice* slice : Slices()) {
            SceneObject& amount = *slice->Object().Find("Amount");
            const Vec3 across = amount.ToWorld().Vector({1, 0, 0});
            // The text's own horizontal axis must be level, and the next check that it points
            // right rules out a text that is upside down.
            EXPECT_NEAR(across.y / glm::length(across), 0, 1e-4f) << angle;
            EXPECT_GT(across.x, 0) << angle;
            EXPECT_GE(amount.Get<Label>()->FittedSize() * glm::length(across), 28) << angle;

            const Bounds text = amount.Get<Box>()->WorldBounds();
            const Bounds picture = slice->Object().Find("Prize")->Get<Box>()->WorldBounds();
            EXPECT_TRUE(text.Intersection(picture).IsEmpty()) << angle;
            const Vec3 edge = slice->Object().ToWorld().Vector({1, 0, 0});
            // The slice's own x axis runs along the edge where it begins, and its span is measured
            // from there.
            const float firstEdge = glm::degrees(std::atan2(edge.y, edge.x));
            for (const Vec2& corner :
                 {text.min, text.max, Vec2(text.min.x, text.max.y), Vec2(text.max.x, text.min.y)}) {
                const Vec2 out = corner - hub;
                // The difference of two such angles lies between -360 and 360, and adding 720
                // keeps fmod from giving a negative result. A corner at -170 degrees and an edge
                // at 170 give -340 + 720 = 380, which is 20 degrees into the slice.
                const float within = std::fmod(glm::degrees(std::atan2(out.y, out.x)) - firstEdge + 720, 360.f);
                EXPECT_LE(within, span) << angle;
                EXPECT_GT(glm::length(out), kHubRadius * scale) << angle;
                EXPECT_LT(glm::length(out), kRimRadius * scale) << angle;
            }
        }
    }
}

TEST_F(WheelOfFortuneTest, ADamagedSpinCountCountsAsNoSpin) {
    Boot({{"WheelOfFortune_Date", "2026-03-01"},
          {"WheelOfFortune_PrizePool", "2,2,2,2,2,2,2,2,"},
          {"WheelOfFortune_SpinCount", -100}});
    OpenWheel();
    // Had -100 been taken as it is, the growth with each spin would have changed this amount. The
    // count must also go on from zero, to 1 and not to -99.
    EXPECT_EQ(AmountOn(Slices()[0]), 5);
    Tap(kFreeSpin);
    m_Game->Wait(kSpinSeconds);
    EXPECT_EQ(AcknowledgePopups(), 1);
    EXPECT_EQ(Store().GetInt("HardCurrency"), 5);
    EXPECT_EQ(Store().GetInt("WheelOfFortune_SpinCount"), 1);
}

TEST_F(WheelOfFortuneTest, ASpinPaysOnceWhateverIsPressed) {
    OpenWithPool("5,5,5,5,5,5,5,5,");
    Tap(kFreeSpin);
    // Presses the close button and the spin button by turns throughout the spin. Some of the taps
    // are refused, which is why their results are ignored.
    for (int tap = 0; tap < 300 && Tappable("InfoPopup.OnOkButton") == 0; ++tap) {
        (void)m_Game->Tap(tap % 2 == 0 ? "WheelOfFortunePopup.OnCloseButtonClick" : kRequest);
    }
    EXPECT_EQ(AcknowledgePopups(), 1);
    m_Game->Wait(kSpinSeconds);
    EXPECT_EQ(Store().GetInt("StartILC"), 30);
    EXPECT_EQ(Store().GetInt("WheelOfFortune_SpinCount"), 1);

    // The menu takes the popup away when a run begins, whatever it is doing.
    for (const float hiddenAfter : {1.f, 3.2f}) {
        const int before = Store().GetInt("StartILC");
        Tap(kRequest);
        m_Game->Wait(hiddenAfter);
        WheelOfFortunePopup::Instance()->Hide();
        m_Game->Wait(kSpinSeconds);
        EXPECT_EQ(AcknowledgePopups(), 1) << hiddenAfter;
        // The prize grows by 10 with each spin of the day, so the second pays 30 + 10 = 40 and the
        // third 50.
        EXPECT_EQ(Store().GetInt("StartILC") - before, 30 + 10 * (Store().GetInt("WheelOfFortune_SpinCount") - 1));
        OpenWheel();
    }
    CloseWheel();
}

TEST_F(WheelOfFortuneTest, ThePoolHoldsForTheDayWithoutASpinAndAShortOneIsDrawnAgain) {
    Boot();
    OpenWheel();
    const std::string pool = Pool();
    // Each prize is written with one digit, so nine different characters mean that no prize comes
    // twice.
    EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), 9u) << "eight prizes and the comma";
    CloseWheel();
    OpenWheel();
    EXPECT_EQ(Pool(), pool);
    EXPECT_TRUE(HasBadge("WheelButton"));

    OpenWithPool("1,2,3,");
    // Three prizes are too few for the wheel, so a full pool of eight must take their place.
    EXPECT_EQ(std::ranges::count(Pool(), ','), 8);
}

TEST_F(WheelOfFortuneTest, ASpinJustPastMidnightLeavesTheNewDayWhole) {
    OpenWithPool("0,0,0,0,0,0,0,0,");
    // The popup was opened the day before and is still up when the date changes. Its spin must
    // pay, yet the free spin of the new day must still be there.
    SetClock("2026-03-02 00:00:01");
    Tap(kFreeSpin);
    m_Game->Wait(kSpinSeconds);
    AcknowledgePopups();
    EXPECT_EQ(Store().GetInt("SoftCurrency"), 95) << "a tenth of the second weapon's price";
    CloseWheel();
    OpenWheel();
    EXPECT_EQ(Tappable(kFreeSpin), 1);
}

TEST_F(WheelOfFortuneTest, SlicesWinByWeightAndFewPrizesRepeat) {
    OpenWithPool("0,4,4,4,4,4,4,2,");
    PrizeHandler& handler = WheelOfFortuneManager::Instance()->GetPrizeHandler();
    std::vector<int> wins(8);
    for (int i = 0; i < 10'000; ++i) ++wins[handler.SelectNextPrizeToWin()];
    // The bounds are about four standard deviations wide, so chance will hardly ever break them.
    // The six slices of prize 4 take about 400 wins each, which with 4000 and 3600 makes up the
    // 10,000.
    EXPECT_NEAR(wins[0], 4000, 200);
    EXPECT_NEAR(wins[3], 400, 80);
    EXPECT_NEAR(wins[7], 3600, 200);

    const WheelOfFortunePrize weightless[2];
    // Two prizes have to fill six slices, so repeats cannot be avoided, but both must be used
    // before one comes again.
    PrizeHandler few({&weightless[0], &weightless[1]}, 6);
    const PrizeHandler::Prizes prizes = few.GetSavedPrizePool(PrizeHandler::PoolChoice::Fresh);
    ASSERT_EQ(prizes.size(), 6u);
    EXPECT_NE(prizes[0], prizes[1]);
    // With no weights to draw by, the choice falls to the last of the six slices.
    EXPECT_EQ(few.SelectNextPrizeToWin(), 5);
}

}  // namespace

}  // namespace brindlemar
