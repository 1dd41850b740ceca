/*
 * Lives through eight days on one save, each with quests, wheel and shop, and compares the daily
 * screens before and after a restart. The fixture counts claims and opened chests itself and holds
 * the game's weekly numbers against them, so both counts go back to zero on day 8, when the week
 * turns. The order within a day matters: the run played for the quests reloads the scene, which
 * renews the shop.
 */
#include <fmt/core.h>

#include "playtest/bot/Bot.h"
#include "playtest/bot/Buttons.h"
#include "support/DailyTest.h"

namespace brindlemar {
namespace {

using testing::Contains;

constexpr std::string_view kLadder = "EvolutiveHC_UI.OnButtonTap";

class EightDaysTest : public DailyTest {
protected:
    /// Rerolls the other rows until the quest is among the day's.
    void RerollFor(const std::string& key, const std::string& keep = {}) {
        // Goes round the four rows, skipping the one that holds the quest to keep; 200 turns are
        // 50 rounds, after which the assertion fails instead of the loop running on.
        for (int turn = 0; turn < 200 && std::ranges::count(Quests(), key) == 0; ++turn) {
            const int slot = turn % 4;
            if (Quests()[slot] != keep) Tap(kRequest, slot);
        }
        ASSERT_THAT(Quests(), Contains(key));
    }

    void PlayQuests(int day) {
        OpenQuests();
        ASSERT_EQ(Tappable(kRequest), 4) << "a fresh set";
        RerollFor("Waves15");
        // Waves15 is named as the one to keep, or the search for the second quest could reroll it
        // away.
        RerollFor("UpgradeLife2", "Waves15");
        CloseQuests();

        Tap("PreparationView.OnUpgradeButton");
        // Two upgrades complete UpgradeLife2, which guarantees one claim on each day, however the
        // run goes.
        for (int i = 0; i < 2; ++i) Tap("UpgradeButton.OnButton", 3);
        Tap("PreparationView.OnCombatButton");
        // One day sees its waves through; the others stop after a run, and must not carry the count over.
        int waves = 0;
        do {
            const RunReport run = PlayRun(*m_Game);
            ASSERT_NE(run.outcome, Outcome::Stuck);
            // The wave in which a run is lost does not count: a loss in wave 8 adds 7.
            waves += run.outcome == Outcome::Won ? run.wave : run.wave - 1;
        } while (day == 1 && waves < 15);
        EXPECT_EQ(Store().GetInt("DailyQuest_Waves15_WaveCount"), std::min(waves, 15));

        ReturnToMenu();
        OpenQuests();
        EXPECT_GE(Tappable(kClaim), waves >= 15 ? 2 : 1);
        // Other quests of the set may have been finished along the way, so claiming goes on until
        // nothing is left.
        for (; Tappable(kClaim) > 0; ++m_Claims) Tap(kClaim);
        EXPECT_EQ(Store().GetInt("DailyQuestCount"), m_Claims);
        OpenChests();
        CloseQuests();
    }

    void OpenChests() {
        // Five claims earn a chest, up to four: 12 claims allow two. m_Chests is both the number
        // opened this week and the index of the next, so it has to last from day to day.
        for (; m_Chests < std::min(m_Claims / 5, 4); ++m_Chests) {
            Tap(kChest, m_Chests);
            EXPECT_GE(AcknowledgePopups(), 2);
        }
        EXPECT_EQ(Tappable(kChest), 0);
    }

    void SpinAllDay() {
        EXPECT_TRUE(HasBadge("WheelButton"));
        OpenWheel();
        for (int spin = 0; spin < 5; ++spin) {
            // The first spin is free and the other four go through the request button; after five
            // neither may be offered.
            Tap(spin == 0 ? kFreeSpin : kRequest);
            m_Game->Wait(4);
            EXPECT_EQ(AcknowledgePopups(), 1);
        }
        EXPECT_EQ(Tappable(kFreeSpin) + Tappable(kRequest), 0);
        CloseWheel();
    }

    /// The shop renews as the scene loads, which the day's run has seen to.
    void Shop() {
        Tap("PreparationView.OnShopButton");
        const int before = Store().GetInt("HardCurrency");
        for (int step = 0; step < 5; ++step) Tap(kLadder);
        EXPECT_EQ(Tappable(kLadder), 0);
        EXPECT_GT(Store().GetInt("HardCurrency"), before);
        EXPECT_EQ(Store().GetInt("DailyOffer_0_Validated"), 0);
        Tap("DailyOffer_UI.OnButtonTap");
        EXPECT_EQ(Store().GetInt("DailyOffer_0_Validated"), 1);
        ReturnToMenu();
        Tap("PreparationView.OnCombatButton");
    }

    void ReturnToMenu() {
        // Closing one popup can bring up another, so it waits and tries again until nothing can be
        // dismissed.
        m_Game->Wait(0.5f);
        while (Buttons(*m_Game).Dismiss()) m_Game->Wait(0.5f);
    }

    /// What the daily screens show, less the running clocks.
    std::vector<std::string> Look() {
        OpenQuests();
        std::vector<std::string> texts = Texts();
        CloseQuests();
        OpenWheel();
        std::ranges::copy(Texts(), std::back_inserter(texts));
        CloseWheel();
        Tap("PreparationView.OnShopButton");
        std::ranges::copy(Texts(), std::back_inserter(texts));
        Tap("PreparationView.OnCombatButton");
        // Countdowns differ between two looks at the same state, so texts containing " in " or
        // ending in "m" are left out.
        std::erase_if(texts, [](const std::string& text) {
            return text.find(" in ") != std::string::npos || text.ends_with("m");
        });
        return texts;
    }

    int m_Claims = 0;
    int m_Chests = 0;
};

TEST_F(EightDaysTest, EverythingDailyRenewsAndARestartChangesNothing) {
    Boot({{"SoftCurrency", 1'000'000}});
    // A failed assertion in a helper only leaves that helper, so the loop checks for failures to
    // avoid playing on from a broken day.
    for (int day = 1; day <= 8 && !HasFailure(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        SetClock(fmt::format("2026-03-{:02} 12:30:00", day));
        EXPECT_EQ(Store().GetString("DailyQuestDateTime"), fmt::format("2026-03-{:02} 00:00:00", day + 1));
        EXPECT_EQ(Store().GetString("WeeklyRewardDateTime"), day < 8 ? "2026-03-08 00:00:00" : "2026-03-15 00:00:00");
        if (day == 8) {
            // Without a chest opened earlier in the week, the 0 expected next would prove nothing.
            EXPECT_GE(m_Chests, 1);
            EXPECT_EQ(Store().GetInt("WeeklyRewardClaimed_0"), 0);
            m_Claims = m_Chests = 0;
        }

        PlayQuests(day);
        SpinAllDay();
        Shop();

        const std::vector<std::string> before = Look();
        Restart();
        EXPECT_EQ(Look(), before);
    }
}

}  // namespace

}  // namespace brindlemar
